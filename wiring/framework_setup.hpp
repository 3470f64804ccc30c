// The one call that wires the framework to a running World: where content is, the view's assets, the
// template kinds of the framework, and the device services (the texts learn the device's language
// from them here). It sits at the top of the framework, above every folder it wires.
//
//   FrameworkServices - the World, the content folders, the runtime language, the address opener, the quit hook
//   SetUpFramework    - install them (main thread, before the first frame)
#pragma once

#include <functional>
#include <memory>

#include "content/content_folders.hpp"
#include "content/system_language.hpp"
#include "platform/device/address.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::Base {

struct FrameworkServices {
    zs::platform::World* world = nullptr;
    Common::ContentFolders folders;
    Common::SystemLanguage language = Common::SystemLanguage::English;
    std::shared_ptr<zs::platform::device::AddressOpener> opener;  // null keeps the logging opener
    std::function<void()> quit;                                   // what quitting does (the frame loop's quit)
};

void SetUpFramework(const FrameworkServices& services);

}  // namespace GameFrame::Base
