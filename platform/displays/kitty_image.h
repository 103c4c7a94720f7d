// Images in the kitty graphics protocol: RGB pixels, compressed with zlib,
// sent in base64 chunks and placed at the cursor, which stays where it is.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// Appends to out image `id` (from 1) of width x height pixels, 0xRRGGBB,
// placed at the cursor; it takes the place of the terminal's image `id`.
void AppendKittyImage(std::span<const uint32_t> pixels, int width, int height, int id, std::string& out);
// Appends to out the bytes that delete every image of ours.
void AppendKittyDeleteAll(std::string& out);
