/*
 * Checks that a # with six or eight hex digits becomes a colour, and that any other text tried
 * here becomes white with a logged warning.
 */
#include "engine/Log.h"
#include "engine/Math.h"

#include <gtest/gtest.h>

using engine::Color;

namespace {

TEST(ColorTest, FromHexReadsRgbAndRgba) {
    struct Case {
        const char* text;
        Color expected;
    } cases[] = {
        {"#ff0000", Color::FromRGBA(255, 0, 0)},
        {"#00ff0080", Color::FromRGBA(0, 255, 0, 128)},
        {"#ABCdef", Color::FromRGBA(0xab, 0xcd, 0xef)},
        {"#00000000", Color::Clear()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Color::FromHex(c.text), c.expected);
    }
}

TEST(ColorTest, FromHexGivesWhiteAndWarnsWhenUnreadable) {
    // One bad pair, a seventh digit or a trailing space spoils the whole text; the good digits are
    // not used.
    const char* cases[] = {nullptr, "", "ff0000", "#fff", "#gg0000", "#ff00001", "#ff0000 ", "#ff00zz00"};
    for (const char* text : cases) {
        SCOPED_TRACE(text ? text : "(null)");
        // A new capture for each case, so that an earlier warning cannot satisfy a later check.
        engine::log::Capture capture;
        EXPECT_EQ(Color::FromHex(text), Color::White());
        EXPECT_TRUE(capture.Contains("using white"));
    }
}

}  // namespace
