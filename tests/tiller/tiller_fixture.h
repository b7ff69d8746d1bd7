// A clean widget table before every test, with the built-in font's metrics in the font record
// (what the first draw would put there), so placement and panel sizes come out as when drawn.
#pragma once

#include "tiller.h"

#include <gtest/gtest.h>

class TillerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tiller::resetWidgets();
        tiller::font.charHeight = 16;
        tiller::font.charWidth = 8;
        tiller::font.texHeight = 128;
        tiller::font.texWidth = 128;
        tiller::font.spacing = 2;
    }
    void TearDown() override { tiller::resetWidgets(); }

    static Item &item(int index) { return *tiller::items[index]; }
};
