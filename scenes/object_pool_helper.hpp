// ObjectPoolHelper: keeps deactivated clones of templates for reuse, keyed by template name.
//
//   ObjectPoolHelper             - the scene-global singleton; pooled elements sit under its element
//     CreateObject               - a pooled clone of assetPath, activated, or a new clone named assetPath
//     CollectObject              - pools an element (after `delay` game seconds, else at once)
//     Clear / ClearAll           - destroys the pooled elements of one name / of every name
//     cache                      - name -> stack of pooled element ids
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.hpp"
#include "platform/view/object_id.hpp"
#include "scenes/init_on_wake.hpp"

namespace GameFrame::Common {

class ObjectPoolHelper : public Scenes::InitOnWake<Base::SingletonBehaviour<ObjectPoolHelper>> {
public:
    ObjectPoolHelper() = default;

    zs::platform::Element* CreateObject(std::string_view assetPath);
    void CollectObject(zs::platform::Element& go, float delay = 0);
    void Clear(const std::string& key);
    void ClearAll();

    std::map<std::string, std::vector<zs::platform::ObjectId>, std::less<>> cache;

private:
    void Collect(zs::platform::ObjectId id);
};

}  // namespace GameFrame::Common
