#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRules.h"

using engine::HttpRules;

namespace {

// Both backends refuse through these, so the browser cannot be pointed where the desktop is not.
TEST(HttpRulesTest, OnlyPlainHttpAndHttpsAddressesWithAHostGoOut) {
    struct Case {
        const char* url;
        bool fetchable;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/catalog.json", true},
        {"https://example.org/Config/x.json?v=2", true},
        {"HTTPS://Example.org/", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"javascript:alert(1)", false},
        {"data:text/plain,hi", false},
        {"//example.org/x", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://exa mple.org/", false},
        {"http://example.org/\r\nHost: x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpRules::IsFetchableUrl(c.url), c.fetchable) << c.url;
        engine::HttpRequest request;
        request.url = c.url;
        EXPECT_EQ(HttpRules::Refusal(request).empty(), c.fetchable) << c.url;
    }
}

TEST(HttpRulesTest, CapAndTimeOutAsBothLibrariesNeedThem) {
    EXPECT_FALSE(HttpRules::Oversize(1000, 1000));
    EXPECT_TRUE(HttpRules::Oversize(1001, 1000));
    EXPECT_EQ(HttpRules::OversizeError(1000), "answer larger than 1000 bytes");
    // Zero means "no limit" to both libraries, so nothing may come out as zero.
    EXPECT_EQ(HttpRules::TimeoutMs(0.3), 300);
    EXPECT_EQ(HttpRules::TimeoutMs(0.0001), 1);
    EXPECT_EQ(HttpRules::TimeoutMs(0.0), 1);
    EXPECT_EQ(HttpRules::TimeoutMs(-5.0), 1);
}

}  // namespace
