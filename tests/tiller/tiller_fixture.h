// A clean widget table before every test, with the built-in font's metrics in the font record
// (what the first draw would put there), so placement and panel sizes come out as when drawn.
#pragma once

#include "tiller_testing.h"

#include <gtest/gtest.h>

class TillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tiller::resetWidgets();
        tiller::toolkit.font.charHeight = 16;
        tiller::toolkit.font.charWidth = 8;
        tiller::toolkit.font.texHeight = 128;
        tiller::toolkit.font.texWidth = 128;
        tiller::toolkit.font.spacing = 2;
    }
    void TearDown() override { tiller::resetWidgets(); }

    static Item &item(int index) { return *tiller::toolkit.items[index]; }
};
