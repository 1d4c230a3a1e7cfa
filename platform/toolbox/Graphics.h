#pragma once

#include "platform/foundation/FourCC.h"
#include "platform/foundation/Status.h"
#include "platform/foundation/Url.h"

#include <functional>
#include <memory>

namespace platform {

/// In drawing coordinates, whose origin is the bottom left of the window or bitmap.
struct DrawRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const DrawRect&) const = default;
};

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    bool operator==(const Color&) const = default;
};

class Canvas;

/// An immutable picture; copies share its pixels.
class Image {
public:
    /// Reads TIFF or any other format that the toolbox knows. Says nothing about a file it cannot read.
    static std::optional<Image> read(const Url& file);
    /// What `draw` paints onto a clear RGBA bitmap; none for an empty size or when `draw` fails.
    static std::optional<Image> render(int width, int height, const std::function<Status(Canvas&)>& draw);

    int width() const;
    int height() const;
    /// Counted from the top left.
    Color pixel(int x, int y) const;

    struct Pixels;
    explicit Image(std::shared_ptr<const Pixels>);
    const Pixels& pixels() const { return *m_pixels; }

private:
    std::shared_ptr<const Pixels> m_pixels;
};

/// Something to draw on. A control's draw event carries one, which lasts as long as the event.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void fill(const DrawRect&, const Color&) = 0;
    /// Scales the image into the rectangle.
    virtual void draw(const DrawRect&, const Image&) = 0;
};

/// A shared reference to the pictures of an ICNS file. Whoever shows an icon keeps it alive.
class Icon {
public:
    struct Family;
    explicit Icon(std::shared_ptr<const Family>);
    const Family& family() const { return *m_family; }

    /// The file that it was read from; none for a system icon.
    std::optional<Url> source() const;
    long ownerCount() const { return m_family.use_count(); }

private:
    std::shared_ptr<const Family> m_family;
};

inline constexpr Status kNoSuchIcon = -2582;
inline constexpr FourCC kSystemIconCreator = "macs"_cc;

/// Reads the file and registers it under creator and type, in place of an earlier registration.
Result<Icon> registerIcon(FourCC creator, FourCC type, const Url& file);
void unregisterIcon(FourCC creator, FourCC type);
/// A registered icon, or one of the system's: 'stop', 'note' and 'caut'.
Result<Icon> findIcon(FourCC creator, FourCC type);

} // namespace platform
