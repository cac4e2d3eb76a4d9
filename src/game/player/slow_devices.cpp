/*
 * Lowers the render scale when the device's name or model contains one of two maker names,
 * compared in lower case.
 */
#include "game/player/slow_devices.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace vorrel {
namespace {

constexpr int tallScreen = 901; ///< Pixels.
constexpr float reducedScale = 0.7f;

std::string LowerCase(std::string text)
{
    // Taking an unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

bool NamesSlowMaker(const std::string& text)
{
    return text.find("huawei") != std::string::npos || text.find("hornor") != std::string::npos;
}

} // namespace

void HuaweiSpeedhackSpecial()
{
    const std::string name = LowerCase(Device().name);
    const std::string model = LowerCase(Device().model);
    LogWarning("[SYS:deviceName]{}\n[SYS:deviceModel]{}", name, model);
    // A matching name is enough, but a matching model also needs the height: 900 pixels keeps the
    // full scale, 901 does not.
    if (NamesSlowMaker(name) || (NamesSlowMaker(model) && Screen().height >= tallScreen))
        Screen().dynamicScale = reducedScale;
}

} // namespace vorrel
