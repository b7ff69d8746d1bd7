// Every kind of widget: each drawn alone and checked pixel by pixel (where its cells lie, which
// colours they show, a few telling pixels); then all of them together in one panel, saved as
// tiller-gallery.png beside the test for a person to look at.
#include "gl_window.h"
#include "png_file.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace tiller;

namespace {

using umbrix::tools::RgbImage;

struct Rgb {
    int r, g, b;
};
// Allows a difference of 1 per channel for rounding between float colours and bytes: 203 to 205
// all match 204. It is therefore not transitive, since 203 and 205 differ, and suits only colours
// that lie well apart, as the constants below do.
bool operator==(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}
// Lets GoogleTest print a colour readably when a comparison fails.
std::ostream &operator<<(std::ostream &out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Each part of a widget gets a colour of its own: frame red, fill green, text blue, slider rails
// yellow; the highlight is the font's white.
constexpr Rgb kBlack{0, 0, 0}, kFrame{255, 0, 0}, kFill{0, 255, 0}, kText{0, 0, 255},
    kRail{255, 255, 0}, kHighlight{255, 255, 255}, kInvertedText{255, 255, 0},
    kButtonBack{204, 204, 204}, // (frame + 0.8) modulo 1
    kCyan{0, 255, 255}, kMagenta{255, 0, 255};

// The widget's offset: its cells' top edge at window y 24 for a widget at y 20.
constexpr int kOffset = 20;

// The background has zero opacity, which hides the panel; otherwise its pixels would count as the
// widget's in analyse().
void useGalleryColours() {
    tlSetBackgroundColor(0, 0, 0, 0);
    tlSetPosition(kOffset, kOffset);
    tlSetFrameColor(1, 0, 0);
    tlSetFillColor(0, 1, 0);
    tlSetTextColor(0, 0, 1);
    tlSetSliderDefaultFillColor(1, 1, 0);
}

// What a frame shows: the rectangle holding every non-black pixel, and the colours it has.
struct Drawn {
    // The rectangle starts inside out, so the first lit pixel sets all four sides. If nothing is
    // lit it stays that way, and colours stays empty.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1; // x1, y1 exclusive
    std::vector<Rgb> colours;
};

Rgb colourAt(const RgbImage &frame, int x, int y) {
    const std::uint8_t *p = frame.at(x, y);
    return {p[0], p[1], p[2]};
}

Drawn analyse(const RgbImage &frame) {
    Drawn drawn;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            // The tolerant comparison also takes near-black such as (1, 1, 1) for background.
            const Rgb c = colourAt(frame, x, y);
            if (c == kBlack) continue;
            drawn.x0 = std::min(drawn.x0, x);
            drawn.y0 = std::min(drawn.y0, y);
            // The upper bounds are exclusive: a single pixel at x 20 gives 20 to 21.
            drawn.x1 = std::max(drawn.x1, x + 1);
            drawn.y1 = std::max(drawn.y1, y + 1);
            // A colour within the tolerance of one already listed is not added, so rounding does
            // not raise the count that the test compares.
            bool known = false;
            for (Rgb seen : drawn.colours) known = known || seen == c;
            if (!known) drawn.colours.push_back(c);
        }
    return drawn;
}

struct Probe {
    int x, y;
    Rgb colour;
};

// One widget and the look expected of it. An empty colour list means that it must draw nothing;
// the bounds and probes are then not looked at.
struct KindCase {
    const char *what;
    // A plain function pointer accepts only lambdas without captures, so whatever a case binds to
    // its widget must live outside the lambda.
    void (*create)();
    int x0, y0, x1, y1;        // the cells the widget may cover (window pixels, x1 y1 exclusive)
    std::vector<Rgb> colours;  // exactly the colours it shows besides black
    std::vector<Probe> probes; // pixels that tell its look
};

// Widgets are given the addresses of these variables and read them when drawn, after create() has
// returned. Locals of the lambdas would be gone by then.
int gOn = 1, gOff = 0, gNumber = 42;
float gHalf = 0.5f, gReal = 2.5f, gMagentaR = 1, gMagentaG = 0, gMagentaB = 1;
char gLive[] = "xy";

// Sets the pressed state directly, without a mouse event. It acts on the newest item, so it must
// directly follow the creation of the widget it is meant for, and the table must not be empty.
void pressLast() {
    toolkit.items[toolkit.itemCount - 1]->state = 1;
}

// Bounds follow from the offset and the 8 x 16 cells set 2 pixels apart. A check box at (0, 20)
// starts at x 20 and covers rows 24 to 39, as 20 + 20 - 16 = 24. Its label starts at x 43, and
// "ab" takes 8 + 2 + 8 = 18 pixels, so x1 is 61. A second text line lies 20 pixels lower, which
// makes y1 60 for the static text.
const std::vector<KindCase> &kindCases() {
    static const std::vector<KindCase> cases = {
        {"check box, unchecked",
         [] { tlCreateCheckBox(0, 20, "ab", &gOff); },
         20,
         24,
         61,
         40,
         {kFrame, kFill, kText},
         {{20, 24, kFrame}, {28, 32, kFill}, {27, 31, kFill}}},
        {"check box, checked",
         [] { tlCreateCheckBox(0, 20, "ab", &gOn); },
         20,
         24,
         61,
         40,
         {kFrame, kFill, kText},
         {{20, 24, kFrame}, {27, 31, kFrame}}}, // the cross
        {"radio button, selected",
         [] { tlCreateRadio(0, 20, "ab", &gOn, 1); },
         20,
         24,
         61,
         40,
         {kFrame, kFill, kHighlight, kText},
         {{27, 31, kHighlight}}},
        {"radio button, not selected",
         [] { tlCreateRadio(0, 20, "ab", &gOn, 0); },
         20,
         24,
         61,
         40,
         {kFrame, kFill, kText},
         {{27, 31, kFill}}},
        {"slider at half its range",
         [] { tlCreateSlider(0, 20, 64, &gHalf, 0, 1); },
         20,
         24,
         84,
         40,
         {kFrame, kFill, kRail},
         {{24, 30, kRail}, {36, 28, kFrame}, {48, 31, kFrame}, {51, 31, kFill}}},
        {"button",
         [] { tlCreateButton(0, 20, "Go", nullptr); },
         20,
         24,
         52,
         43,
         {kFrame, kButtonBack, kText},
         {{40, 26, kButtonBack}, {44, 24, kFrame}}},
        {"button, pressed",
         [] {
             // Compared with the case above, the pressed button swaps its grey back for the fill
             // colour and shows its text in the complement of blue, yellow.
             tlCreateButton(0, 20, "Go", nullptr);
             pressLast();
         },
         20,
         24,
         52,
         43,
         {kFrame, kFill, kInvertedText},
         {{40, 26, kFill}, {44, 24, kFrame}}},
        {"steppers",
         [] { tlCreateSteppers(0, 20, &gNumber); },
         20,
         24,
         38,
         40,
         {kFrame, kFill},
         {{22, 31, kFill}, {29, 31, kBlack}}},
        {"colour clicker",
         [] { tlCreateColorClicker(0, 20, 0, 1, 1, nullptr, nullptr, nullptr); },
         20,
         24,
         36,
         40,
         {kCyan},
         {{20, 24, kCyan}, {35, 39, kCyan}}},
        {"small colour clicker",
         [] { tlCreateSmallColorClicker(0, 20, 1, 0, 1, nullptr, nullptr, nullptr); },
         20,
         24,
         28,
         32,
         {kMagenta},
         {{20, 24, kMagenta}, {27, 31, kMagenta}}},
        {"colour box",
         [] { tlCreateColorBox(0, 20, &gMagentaR, &gMagentaG, &gMagentaB); },
         20,
         24,
         36,
         40,
         {kFrame, kMagenta},
         {{20, 24, kFrame}, {28, 32, kMagenta}}},
        {"colour drop",
         [] { tlCreateColorDrop(0, 20, &gMagentaR, &gMagentaG, &gMagentaB); },
         20,
         24,
         36,
         40,
         {kFrame, kMagenta},
         {{27, 31, kMagenta}, {20, 24, kBlack}}},
        {"menu, open",
         [] {
             tlCreateMenu(0, 20, "File");
             tlCreateMenuItem("Open", nullptr);
             tlCreateMenuItem("Quit", nullptr);
             // The point is (28, 32) in the window, inside the head's rows 24 to 39. The two
             // entries follow below it, rows 40 to 55 and 56 to 71, which is why the fill is
             // probed at y 41 and 71.
             tlMouse(0, kOffset + 8, kOffset + 12); // a press on the head shows the entries
         },
         20,
         24,
         76,
         75,
         {kHighlight, kInvertedText, kFill, kText},
         {{21, 25, kHighlight}, {75, 39, kHighlight}, {21, 41, kFill}, {75, 71, kFill}}},
        {"display int",
         [] { tlCreateDisplayInt(0, 20, "n", &gNumber); },
         20,
         24,
         48,
         40,
         {kText},
         {}},
        {"display float",
         [] { tlCreateDisplayFloat(0, 20, "", &gReal); },
         20,
         24,
         48,
         40,
         {kText},
         {}},
        {"static text of two lines",
         [] { tlCreateStaticString(0, 20, "ab\ncd"); },
         20,
         24,
         38,
         60,
         {kText},
         {}},
        {"dynamic text", [] { tlCreateDynamicString(0, 20, gLive); }, 20, 24, 38, 40, {kText}, {}},
        {"reserved kind",
         [] {
             int index = tlCreateItem(0, 20); // (creating may move the table)
             toolkit.items[index]->kind = ReservedKind;
         },
         0,
         0,
         0,
         0,
         {},
         {}},
        {"removed widget",
         [] { tlRemoveItem(tlCreateButton(0, 20, "gone", nullptr)); },
         0,
         0,
         0,
         0,
         {},
         {}},
    };
    return cases;
}

// As with the cases above, the gallery is drawn after buildGallery() returns, so the values its
// widgets point to must outlive that call.
int checkedBox = 1, uncheckedBox = 0, choice = 1, count = 7;
float level = 0.3f, red = 0.9f, green = 0.6f, blue = 0.2f;
// The two palettes, the vector sliders and the last colour box share this array, so they all show
// the same colour.
float picked[3] = {0.2f, 0.5f, 0.9f};
char liveText[] = "Dynamic text: 42";
void nothing() {}

// Fills the left column from x 0 and the right one from x 250. All positions are relative to the
// offset (12, 8), which the test adds again to place its mouse clicks.
void buildGallery() {
    tlSetPosition(12, 8);
    tlSetBackgroundColor(0.35f, 0.4f, 0.5f, 0.8f);
    tlCreateStaticString(0, 20, "Every widget kind");
    tlCreateCheckBox(0, 48, "Checked box", &checkedBox);
    tlCreateCheckBox(0, 68, "Unchecked box", &uncheckedBox);
    tlCreateRadio(0, 92, "Radio zero", &choice, 0);
    tlCreateRadio(0, 112, "Radio one", &choice, 1);
    tlCreateSlider(0, 140, 120, &level, 0, 1);
    tlCreateDisplayFloat(130, 140, "Level ", &level);
    tlCreateButton(0, 168, "Button", nothing);
    tlCreateButton(90, 168, "Pressed", nothing);
    // Has to come before the next creation, or the steppers would get the pressed state instead of
    // this button.
    pressLast();
    tlCreateSteppers(0, 194, &count);
    tlCreateDisplayInt(30, 194, "Count ", &count);
    tlCreateColorBox(0, 222, &red, &green, &blue);
    tlCreateColorDrop(24, 222, &red, &green, &blue);
    tlCreateDynamicString(52, 222, liveText);
    tlCreateSliderColorGroup(0, 248, 96, &red, &green, &blue);
    // Four lines, 20 pixels apart, run through the letters, digits and punctuation. The last one
    // stops at '?', just before '@', whose cell is blank in the built-in font.
    tlCreateStaticString(0, 318,
                         "The quick brown fox jumps\nover the lazy dog, 0123456789\n"
                         "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n!\"#$%&'()*+,-./:;<=>?");
    tlCreateMenu(250, 20, "Menu");
    // tlCreateMenuItem() is given neither a menu nor a position, so the entries must come right
    // after the menu they belong to.
    tlCreateMenuItem("Open", nothing);
    tlCreateMenuItem("Save as", nothing);
    tlCreateMenuItem("Quit", nothing);
    tlCreateColorPalette(330, 40, &picked[0], &picked[1], &picked[2]);
    tlCreateSmallColorPalette(330, 160, &picked[0], &picked[1], &picked[2]);
    tlCreateSliderVec3Group(330, 230, 80, picked, 0, 1);
    tlCreateColorBox(330, 300, &picked[0], &picked[1], &picked[2]);
}

} // namespace

TEST_F(DrawingTest, EveryKindDrawsItsCellsInItsColours) {
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.what);
        tiller::resetWidgets();
        useGalleryColours();
        c.create();
        // tlDraw() does not clear the window, so without this the pixels of the previous case
        // would widen the rectangle and add colours.
        clearFrame();
        tlDraw();
        const RgbImage frame = readFrame();
        const Drawn drawn = analyse(frame);
        // The bounds of such a case are all 0 and would fail the checks below, so it ends here.
        if (c.colours.empty()) {
            EXPECT_TRUE(drawn.colours.empty()) << "drew at " << drawn.x0 << ", " << drawn.y0;
            continue;
        }
        // The bounds are limits and not an exact fit, because a shape may leave the edges of its
        // cells black, as the colour drop does at its corner.
        EXPECT_GE(drawn.x0, c.x0);
        EXPECT_GE(drawn.y0, c.y0);
        EXPECT_LE(drawn.x1, c.x1);
        EXPECT_LE(drawn.y1, c.y1);
        // An equal count together with each expected colour being found rules out extra ones: a
        // check box that also showed a blended shade would have 4 colours where 3 are expected.
        EXPECT_EQ(drawn.colours.size(), c.colours.size());
        for (Rgb expected : c.colours) {
            bool seen = false;
            for (Rgb colour : drawn.colours) seen = seen || colour == expected;
            EXPECT_TRUE(seen) << "no pixel of colour " << expected;
        }
        for (const Probe &p : c.probes)
            EXPECT_EQ(colourAt(frame, p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(DrawingTest, GalleryOfEveryKindIsSaved) {
    buildGallery();
    // The menu at (250, 20) has its head's top left corner at (262, 12) in the window, so the
    // click at (272, 20) falls inside it. The menu stays open after the release, and the picture
    // shows its entries.
    tlMouse(0, 12 + 260, 8 + 12); // open the menu
    tlMouse(1, 12 + 260, 8 + 12);
    // The backdrop is dark grey and not black, and the panel at 0.8 opacity lets some of it
    // through.
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    tlDraw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Only GL errors and the saving are checked here, not the pixels. The relative name puts the
    // picture in the directory the test runs in.
    EXPECT_TRUE(umbrix::tools::writePng("tiller-gallery.png", readFrame()));
}
