// What each viewer of the web display is owed: the whole picture first, then
// only what changed since it last took an update, joined while it is slow.
#include "platform/displays/web_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Small enough to write expected pixels out by hand, and unequal so that swapped rows and columns
// would show.
constexpr int Width = 6, Height = 3;

// A small picture as the machine hands it over: pixels, palette, the spans changed.
struct TestPicture {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(Width * Height, 0);
    std::vector<Rgb666> palette = {{0, 0, 0}, {63, 0, 0}, {0, 63, 0}, {0, 0, 63}};
    // One span for each row; a default one is empty and means the row did not change.
    std::vector<RowSpan> changed = std::vector<RowSpan>(Height);
    std::optional<PointerImage> pointer;

    // The row's span grows to cover the new pixel and all between: setting x 1 and then x 4 leaves
    // columns 1 to 4 marked, the untouched 2 and 3 included.
    void Set(int x, int y, uint8_t colour) {
        pixels[static_cast<size_t>(y * Width + x)] = colour;
        changed[static_cast<size_t>(y)] = Joined(changed[static_cast<size_t>(y)], {x, 1});
    }
    // The frame's pixels and changes are views of this picture's vectors, so the picture must
    // outlive the frame and stay unaltered while the frame is in use.
    Frame Presented() {
        Frame frame;
        frame.mode = ScreenMode::Vga;
        frame.width = Width;
        frame.height = Height;
        frame.pixels = pixels;
        frame.palette = palette;
        frame.changed = changed;
        frame.pointer = pointer;
        return frame;
    }
    // Presents the frame and starts the next one's changes afresh.
    void PresentTo(WebScreen& screen) {
        // The screen has to take the changes in before they are cleared, or it would be told that
        // nothing changed.
        screen.Update(Presented());
        changed.assign(Height, RowSpan{});
    }
};

// The spans of an update as (row, first, end) and their pixels.
struct Owed {
    std::vector<std::vector<int>> spans;
    std::vector<uint8_t> pixels;
    bool operator==(const Owed&) const = default;
};
// Puts spans into plain numbers that compare and read easily; the end is one past the last column,
// so columns 1 to 4 give {row, 1, 5}.
Owed OwedOf(const PictureUpdate& update) {
    Owed owed{{}, update.pixels};
    for (const PictureUpdate::Span& span : update.spans) owed.spans.push_back({span.row, span.columns.x, span.columns.Right()});
    return owed;
}

}  // namespace

TEST(WebScreen, OwesANewViewerTheWholePictureThenNothingUntilItChanges) {
    WebScreen screen;
    // A viewer may come before there is a picture; it gets nothing yet, but the first frame is
    // then owed to it in full.
    const int early = screen.AddViewer();
    EXPECT_FALSE(screen.TakeUpdate(early)) << "no frame yet";
    TestPicture picture;
    picture.Set(2, 1, 3);
    picture.PresentTo(screen);

    const std::optional<PictureUpdate> first = screen.TakeUpdate(early);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, Width);
    EXPECT_EQ(first->height, Height);
    // Only pixel (2, 1) was marked as changed, yet all three rows come whole, because this viewer
    // has seen none of them.
    EXPECT_EQ(OwedOf(*first), (Owed{{{0, 0, Width}, {1, 0, Width}, {2, 0, Width}}, picture.pixels}));
    ASSERT_TRUE(first->paletteRgb);
    // Palette parts run from 0 to 63 in the frame and are widened to 0 to 255 for the page, so 63
    // becomes 255.
    EXPECT_EQ(*first->paletteRgb, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
    // There is no pointer in this picture, but a new viewer has to be told that as well.
    EXPECT_TRUE(first->pointerChanged);
    EXPECT_FALSE(screen.TakeUpdate(early)) << "nothing changed since";

    picture.PresentTo(screen);  // presented again, the same
    EXPECT_FALSE(screen.TakeUpdate(early));
    // What is owed is kept for each viewer apart: the late one gets everything while the early
    // one, up to date, gets nothing.
    const int late = screen.AddViewer();
    const std::optional<PictureUpdate> whole = screen.TakeUpdate(late);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->pixels, picture.pixels);
}

TEST(WebScreen, OwesASlowViewerTheChangesJoinedWithTheLatestPixels) {
    WebScreen screen;
    TestPicture picture;
    picture.PresentTo(screen);
    const int quick = screen.AddViewer(), slow = screen.AddViewer();
    // Both take the whole picture first, so that later updates hold only changes.
    ASSERT_TRUE(screen.TakeUpdate(quick));
    ASSERT_TRUE(screen.TakeUpdate(slow));

    picture.Set(1, 0, 2);
    picture.PresentTo(screen);
    EXPECT_EQ(OwedOf(*screen.TakeUpdate(quick)), (Owed{{{0, 1, 2}}, {2}}));
    picture.Set(4, 0, 1);
    picture.Set(1, 0, 3);  // drawn over before the slow viewer took the first
    picture.Set(0, 2, 1);
    picture.PresentTo(screen);
    // Row 0 was changed at x 1 and x 4, so the span runs from 1 to 5 and carries the two untouched
    // zeros between them.
    EXPECT_EQ(OwedOf(*screen.TakeUpdate(quick)), (Owed{{{0, 1, 5}, {2, 0, 1}}, {3, 0, 0, 1, 1}}));
    const std::optional<PictureUpdate> joined = screen.TakeUpdate(slow);
    ASSERT_TRUE(joined);
    // The slow viewer missed a frame, and its columns from both frames are joined. Pixel (1, 0)
    // comes as 3, not the 2 it had in between: pixels are those of the latest frame, so a slow
    // viewer gets one update instead of a queue of old ones.
    EXPECT_EQ(OwedOf(*joined), (Owed{{{0, 1, 5}, {2, 0, 1}}, {3, 0, 0, 1, 1}}));
    EXPECT_FALSE(joined->paletteRgb) << "the palette did not change";
    EXPECT_FALSE(joined->pointerChanged);
}

TEST(WebScreen, OwesEveryViewerAChangedPaletteOrPointerAndAllOfANewSize) {
    WebScreen screen;
    TestPicture picture;
    picture.PresentTo(screen);
    const int viewer = screen.AddViewer();
    ASSERT_TRUE(screen.TakeUpdate(viewer));

    picture.palette[1] = {63, 63, 0};
    picture.PresentTo(screen);
    std::optional<PictureUpdate> update = screen.TakeUpdate(viewer);
    ASSERT_TRUE(update);
    // Pixels are palette indices, so a new colour changes none of them and no spans need sending.
    EXPECT_TRUE(update->spans.empty());
    ASSERT_TRUE(update->paletteRgb);
    // Three bytes a colour: index 4 is the green of colour 1, which was 0 before the change.
    EXPECT_EQ((*update->paletteRgb)[3 * 1 + 1], 255);

    picture.pointer = PointerImage{2, 1, {}, {}};
    picture.PresentTo(screen);
    update = screen.TakeUpdate(viewer);
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->pointerChanged);
    EXPECT_EQ(update->pointer, picture.pointer);
    picture.pointer.reset();
    picture.PresentTo(screen);
    update = screen.TakeUpdate(viewer);
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->pointerChanged && !update->pointer) << "the pointer hidden is a change too";

    Frame smaller = picture.Presented();
    smaller.width = 3;
    smaller.height = 2;
    // 3 x 2 pixels taken from the start of the larger picture, all 0 since this test never sets
    // one.
    smaller.pixels = std::span<const uint8_t>(picture.pixels).first(6);
    smaller.changed = std::span<const RowSpan>(picture.changed).first(2);  // nothing changed, yet every pixel is new
    screen.Update(smaller);
    update = screen.TakeUpdate(viewer);
    ASSERT_TRUE(update);
    // A new size outweighs the empty change spans: the viewer's old picture no longer fits, so
    // both rows are owed whole.
    EXPECT_EQ(OwedOf(*update), (Owed{{{0, 0, 3}, {1, 0, 3}}, std::vector<uint8_t>(6, 0)}));
}

TEST(WebScreen, ForgetsAViewerThatLeft) {
    WebScreen screen;
    TestPicture picture;
    picture.PresentTo(screen);
    const int viewer = screen.AddViewer();
    EXPECT_EQ(screen.Viewers(), 1);
    screen.RemoveViewer(viewer);
    EXPECT_EQ(screen.Viewers(), 0);
    // This viewer never took its first picture, so it would still be owed one if it had not been
    // forgotten; asking with an old number gives an empty answer.
    EXPECT_FALSE(screen.TakeUpdate(viewer));
}
