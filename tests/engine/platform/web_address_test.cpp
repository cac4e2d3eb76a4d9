/*
 * Checks that an address counts as a web address only with an http or https scheme, something
 * after it, and no spaces or line breaks.
 */
#include "engine/platform/web_address.h"

#include <gtest/gtest.h>

namespace vorrel {
namespace {

TEST(WebAddress, OnlyPlainWebAddressesGoToTheBrowser)
{
    for (const auto& [address, isWeb] : {std::pair{"https://example.org/terms", true},
                                         {"http://example.org", true},
                                         {"file:///etc/passwd", false},
                                         {"https://example.org; rm -rf ~", false},
                                         {"https://example.org/\nnext", false},
                                         {"javascript:alert(1)", false},
                                         {"https://", false},
                                         {"", false}})
        EXPECT_EQ(IsWebAddress(address), isWeb) << address;
    // Only a refused address is passed here, so a passing run starts no browser.
    EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
}

} // namespace
} // namespace vorrel
