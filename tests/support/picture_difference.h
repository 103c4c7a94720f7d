// What differs between a recorded shot and a new one, in words and in a
// picture a reviewer can look at: the palette entries and the rows that
// changed, and the recorded picture faded with the changes in red.
// Rows and columns count from 0 at the top left, as screen pixels do.
#pragma once
#include <filesystem>
#include <string>

#include "platform/devices/result.h"
#include "support/run_program.h"

// Empty when both are the same picture; otherwise what changed, e.g.
// "size 640x400, recorded 640x480" or
// "palette entries 3, 7; 40 pixels in rows 12-14 (columns 100-131), row 200 (column 5)".
std::string PictureDifference(const IndexedImage& recorded, const IndexedImage& now);

// Writes file (an indexed-colour PNG the size of both pictures): the recorded
// picture in dark greys, the rows with a change tinted red and each pixel
// whose index differs in now in full red.
// Refuses with what went wrong.
Result<void> WriteDifferencePicture(const std::filesystem::path& file, const IndexedImage& recorded,
                                    const IndexedImage& now);
