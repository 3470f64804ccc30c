// A small headless harness for the app tests (a quarter of the window's size).
#pragma once

#include "platform/headless/headless_harness.hpp"

#include <gtest/gtest.h>

namespace zs::platform::headless {

inline std::unique_ptr<HeadlessHarness> MakeSmallHarness()
{
    HeadlessConfig config;
    config.width = 270;
    config.height = 480;
    auto made = HeadlessHarness::Create(config);
    EXPECT_TRUE(made) << made.GetError().message;
    return made ? std::move(made).Value() : nullptr;
}

}  // namespace zs::platform::headless
