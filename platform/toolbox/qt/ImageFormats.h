#pragma once

#include <QImage>

#include <string_view>
#include <vector>

// Makes pictures of a file's bytes, and says nothing about a damaged file.

namespace platform {

/// TIFF or any other format that Qt knows. Null when it cannot be read.
QImage decodeImage(std::string_view bytes);

/// The pictures of an ICNS file that can be read, the smallest first.
std::vector<QImage> decodeIconFamily(std::string_view bytes);

} // namespace platform
