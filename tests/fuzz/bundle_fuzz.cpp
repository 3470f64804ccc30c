// Fuzz target: any bytes opened as a bundle, every entry read, never a crash or a leak.
#include <cstddef>
#include <cstdint>

#include "platform/bundle/bundle.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto bundle = zs::platform::bundle::Bundle::OpenBytes(std::vector<std::uint8_t>(data, data + size));
    if (!bundle) {
        return 0;
    }
    for (const std::string& name : bundle.Value()->Names()) {
        if (bundle.Value()->Has(name)) {
            (void)bundle.Value()->ReadBytes(name);
        }
    }
    (void)bundle.Value()->ReadText("../escape");
    return 0;
}
