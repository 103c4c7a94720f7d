// Picture updates read back as the page reads them: deflated or not, every
// part where the page looks for it.
#include "platform/displays/web_frame_encoding.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <numeric>

namespace {

// Low byte first: 0x80 0x02 reads as 0x0280, 640. at() throws past the end, so a message cut short
// fails the test instead of being read beyond its bytes.
uint16_t Word(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

// Undoes the deflating of everything after the first two bytes, the kind and the deflated flag,
// which stay plain so that the reader knows what to do with the rest. The 1 MiB buffer has room
// for the largest update here, 640 x 480 = 307200 pixels and a few thousand bytes of spans; a
// larger body would make uncompress fail.
std::vector<uint8_t> Inflated(const std::vector<uint8_t>& message) {
    std::vector<uint8_t> body(1 << 20);
    // Goes in as the room in the buffer and comes out as the length of the inflated body.
    uLongf size = static_cast<uLongf>(body.size());
    EXPECT_EQ(uncompress(body.data(), &size, message.data() + 2, static_cast<uLong>(message.size() - 2)), Z_OK);
    body.resize(size);
    return body;
}

// An update as the page reads it.
PictureUpdate Decoded(const std::vector<uint8_t>& message) {
    EXPECT_EQ(message.at(0), PageMessageKind::Picture);
    const std::vector<uint8_t> body = message.at(1) ? Inflated(message) : std::vector<uint8_t>(message.begin() + 2, message.end());
    PictureUpdate update;
    update.width = Word(body, 0);
    update.height = Word(body, 2);
    const uint8_t parts = body.at(4);
    // Width, height and the parts byte take the first 5 bytes. What follows has no fixed place, so
    // each part present must move this on by exactly its own length, or all later parts are
    // misread.
    size_t at = 5;
    if (parts & PictureParts::Palette) {
        // A count of colours, then 3 bytes for each: 16 colours take 2 + 48 = 50 bytes.
        const size_t colours = Word(body, at);
        update.paletteRgb.emplace(body.begin() + static_cast<std::ptrdiff_t>(at + 2),
                                  body.begin() + static_cast<std::ptrdiff_t>(at + 2 + 3 * colours));
        at += 2 + 3 * colours;
    }
    if (parts & PictureParts::Pointer) {
        update.pointerChanged = true;
        // A zero here means the pointer is now hidden: the change is noted, no image follows, and
        // update.pointer stays empty.
        if (body.at(at++)) {
            PointerImage pointer;
            // Positions can be negative: -3 travels as 0xFFFD and the cast makes it -3 again.
            pointer.left = static_cast<int16_t>(Word(body, at));
            pointer.top = static_cast<int16_t>(Word(body, at + 2));
            for (size_t i = 0; i < 16; ++i) {
                pointer.screenMask[i] = Word(body, at + 4 + 2 * i);
                pointer.cursorMask[i] = Word(body, at + 36 + 2 * i);
            }
            update.pointer = pointer;
            // Two position words (4 bytes) and two masks of 16 words (32 bytes each).
            at += 68;
        }
    }
    const size_t spans = Word(body, at);
    at += 2;
    for (size_t i = 0; i < spans; ++i, at += 6)
        update.spans.push_back({Word(body, at), {Word(body, at + 2), Word(body, at + 4)}});
    // The pixels carry no length of their own; they are whatever is left, so a stray byte in the
    // message shows up as a difference in pixels.
    update.pixels.assign(body.begin() + static_cast<std::ptrdiff_t>(at), body.end());
    return update;
}

void ExpectSame(const PictureUpdate& decoded, const PictureUpdate& sent) {
    EXPECT_EQ(decoded.width, sent.width);
    EXPECT_EQ(decoded.height, sent.height);
    EXPECT_EQ(decoded.paletteRgb, sent.paletteRgb);
    EXPECT_EQ(decoded.pointerChanged, sent.pointerChanged);
    EXPECT_EQ(decoded.pointer, sent.pointer);
    // The loop below indexes both lists, so unequal counts must end the comparison here; ASSERT
    // leaves only this function, not the calling test.
    ASSERT_EQ(decoded.spans.size(), sent.spans.size());
    for (size_t i = 0; i < sent.spans.size(); ++i) {
        EXPECT_EQ(decoded.spans[i].row, sent.spans[i].row) << i;
        EXPECT_EQ(decoded.spans[i].columns, sent.spans[i].columns) << i;
    }
    EXPECT_EQ(decoded.pixels, sent.pixels);
}

}  // namespace

TEST(WebFrameEncoding, AWholeFrameIsDeflatedAndReadsBackWhole) {
    PictureUpdate whole;
    whole.width = 640;
    whole.height = 480;
    whole.paletteRgb = std::vector<uint8_t>(48);
    // Bytes 0 to 47, all different, so a shifted or swapped colour can't go unnoticed.
    std::iota(whole.paletteRgb->begin(), whole.paletteRgb->end(), 0);
    whole.pointerChanged = true;
    whole.pointer = PointerImage{-3, 470, {0x3FFF, 0x1FFF}, {0x0000, 0x4000}};  // partly off the picture
    for (int row = 0; row < whole.height; ++row) whole.spans.push_back({row, {0, whole.width}});
    // Each pixel is its row number modulo 16, which makes bands of one colour. The message must
    // come out under 307200 / 20 = 15360 bytes.
    for (int i = 0; i < whole.width * whole.height; ++i) whole.pixels.push_back(static_cast<uint8_t>(i / 640 % 16));

    const std::vector<uint8_t> message = EncodePictureUpdate(whole);
    EXPECT_EQ(message.at(1), 1) << "deflated";
    EXPECT_LT(message.size(), whole.pixels.size() / 20) << "a picture of bands deflates well";
    ExpectSame(Decoded(message), whole);
}

TEST(WebFrameEncoding, ASmallChangeGoesAsItIs) {
    PictureUpdate blink;
    blink.width = 320;
    blink.height = 200;
    blink.spans = {{7, {300, 3}}, {8, {300, 3}}};
    blink.pixels = {1, 2, 3, 3, 2, 1};
    // Small indeed: 2 bytes of kind and flag, 5 of size and parts, 2 of span count, 2 x 6 of spans
    // and 6 pixels, 27 in all.
    const std::vector<uint8_t> message = EncodePictureUpdate(blink);
    EXPECT_EQ(message.at(1), 0) << "too small to deflate";
    EXPECT_LT(message.size(), DeflatedFromBytes);
    ExpectSame(Decoded(message), blink);

    blink.pointerChanged = true;  // the pointer hidden
    ExpectSame(Decoded(EncodePictureUpdate(blink)), blink);
}

// The kind byte alone, with no flag or body after it; the braces make a vector of one element, not
// one of that length.
TEST(WebFrameEncoding, TheEndIsAMessageOfItsOwn) { EXPECT_EQ(EndedMessage(), std::vector<uint8_t>{PageMessageKind::Ended}); }
