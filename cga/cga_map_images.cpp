// Each layer has room for one packed copy of the whole 320 x 200 screen.
#include "cga/cga_map_images.h"

namespace {

constexpr int FullScreenWords = (4 + 80 * 200) / 2;

}  // namespace

CgaMapImages::CgaMapImages() {
    for (ImageBuffer* layer : {&baseMap, &terminatorLayer, &symbolLayer, &labelLayer, &mapBody, &mapEdgeColumn})
        layer->capacityWords = FullScreenWords;
}

void CopyScreen(Graphics& graphics, ImageBuffer& layer) { graphics.GetRect(0, 0, 319, 199, layer); }
