// Facts about the device and the app: the index of the device service.
//
//   language.hpp - SystemLanguage and the system language read from the locale environment (or --lang)
//   culture.hpp  - CultureFormat: month-and-day, year-and-month and one-decimal numbers in a culture (ICU)
//   screen.hpp   - ScreenInfo: screen size and safe area, set by the window backend
//   screen_sleep.hpp - SetScreenAwake: whether the display may sleep while the game runs
//   device_id.hpp - LoadOrCreateDeviceId: a random identifier made once and kept in the data folder
//   app_info.hpp - product name, package name, app version, device model
//   clipboard.hpp - Clipboard: the desktop's clipboard, or a memory one when headless
//   address.hpp  - IsOpenableAddress and the openers that hand http, https and mailto addresses to the system
#pragma once

#include "platform/device/address.hpp"
#include "platform/device/app_info.hpp"
#include "platform/device/clipboard.hpp"
#include "platform/device/culture.hpp"
#include "platform/device/device_id.hpp"
#include "platform/device/language.hpp"
#include "platform/device/screen.hpp"
#include "platform/device/screen_sleep.hpp"
