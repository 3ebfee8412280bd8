// The three graphics planes of a page as the old machine laid them out:
// blue, red and green, 32000 bytes each, 80 bytes a row, bit 7 of a byte the
// leftmost of its 8 pixels. A colour index c puts bit 0 (blue) in the blue
// plane, bit 2 (red) in the red plane and bit 1 (green) in the green plane;
// the intensity bit does not survive, so a saved and reloaded screen
// reproduces the 8-colour picture exactly.
#pragma once
#include <cstdint>
#include <vector>

constexpr int kPlaneBytes = 32000;
enum PlaneId { kBluePlane = 0, kRedPlane = 1, kGreenPlane = 2 };

void planes_from_page(int page, std::vector<uint8_t> planes[3]);
// Sets the page from three planes (each kPlaneBytes long; a shorter plane
// sets what it holds and leaves that plane's other bits as they are).
void planes_to_page(int page, const std::vector<uint8_t> planes[3]);
