// Files and folders: the index of the file-system service.
//
//   safe_path.hpp  - ResolveInside: a relative name joined to a folder, refusing ".." and absolute names
//   locations.hpp  - DefaultDataFolder, DefaultAssetsFolder, ExecutableFolder: where the game's folders are
//   folder.hpp     - Folder: read, write (atomic), exists, list, make folders under one root
#pragma once

#include "platform/fs/folder.hpp"
#include "platform/fs/locations.hpp"
#include "platform/fs/safe_path.hpp"
