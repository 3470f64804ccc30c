// SingletonClass<T>: one shared instance of a plain class, made on first use and kept for the process.
//
//   SingletonClass<T>::Instance - the one T, created (then Init) on the first call from any thread
//   SingletonClass<T>::Init     - set-up hook that the instance runs once, right after construction
#pragma once

#include <memory>

namespace GameFrame::Base {

template <class T>
class SingletonClass {
public:
    SingletonClass(const SingletonClass&) = delete;
    SingletonClass& operator=(const SingletonClass&) = delete;
    virtual ~SingletonClass() = default;

    static T& Instance()
    {
        // A local static is made once even when threads race for it.
        static const std::unique_ptr<T> instance = Make();
        return *instance;
    }

protected:
    SingletonClass() = default;
    // Runs after T is fully built, so overrides see their own members (a constructor could not).
    virtual void Init() {}

private:
    static std::unique_ptr<T> Make()
    {
        auto made = std::make_unique<T>();
        static_cast<SingletonClass&>(*made).Init();
        return made;
    }
};

}  // namespace GameFrame::Base
