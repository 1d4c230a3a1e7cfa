/*
 * Turns files, drawing code and system icon types into shared, immutable pictures, and keeps a
 * registry of icons by creator and type. File content goes through a decoding cache and then
 * through makeImage or makeIcon, which turn an empty result into none or a failure. The caches are
 * given content rather than a path, so the file is read on each call even when its pictures are
 * cached.
 */
#include "platform/toolbox/Graphics.h"

#include "platform/foundation/ContentCache.h"
#include "platform/foundation/Files.h"
#include "platform/toolbox/qt/Conversions.h"
#include "platform/toolbox/qt/ImageFormats.h"
#include "platform/toolbox/qt/Pictures.h"

#include <map>

namespace platform {
namespace {

/// A preview reads its layers on every update, and a list its icons for every cell. This is room for those
/// of two previews.
constexpr std::size_t kCachedFiles = 20;

// A URL without a file path and a file that cannot be read give the same result, so callers cannot
// tell them apart.
std::string contentOf(const Url& file)
{
    const std::optional<String> path = file.filePath();
    return path ? readFile(*path).value_or("") : "";
}

Result<Icon> makeIcon(std::vector<QImage> images, std::optional<Url> source)
{
    if (images.empty())
        return Failure{kNoSuchIcon};
    return Icon(std::make_shared<const Icon::Family>(Icon::Family{std::move(images), std::move(source)}));
}

std::optional<Image> makeImage(QImage image)
{
    if (image.isNull())
        return std::nullopt;
    return Image(std::make_shared<const Image::Pixels>(Image::Pixels{std::move(image)}));
}

// Built on first use, so it is ready even for a registration made during static initialization.
std::map<std::pair<FourCC, FourCC>, Icon>& registeredIcons()
{
    static std::map<std::pair<FourCC, FourCC>, Icon> icons;
    return icons;
}

} // namespace

Image::Image(std::shared_ptr<const Pixels> pixels)
    : m_pixels(std::move(pixels))
{
}

std::optional<Image> Image::read(const Url& file)
{
    static ContentCache<QImage> images(decodeImage, kCachedFiles);
    return makeImage(images.decode(contentOf(file)));
}

std::optional<Image> Image::render(int width, int height, const std::function<Status(Canvas&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage is null for a width or height of 0 or when it cannot allocate its pixels; `draw` is
    // then not called.
    if (image.isNull())
        return std::nullopt;
    // A new QImage has uninitialized pixels, which would show wherever `draw` paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // QImage counts rows from the top, drawing coordinates from the bottom: at a height of 100,
    // the origin lies at pixel y 100, the lower edge.
    PainterCanvas canvas(painter, {0, height});
    const Status status = draw(canvas);
    // The painter must let go of the image before it is moved away.
    painter.end();
    return status == kNoError ? makeImage(std::move(image)) : std::nullopt;
}

int Image::width() const
{
    return m_pixels->image.width();
}

int Image::height() const
{
    return m_pixels->image.height();
}

Color Image::pixel(int x, int y) const
{
    // Outside the image the answer is a fully transparent colour.
    return m_pixels->image.valid(x, y) ? toColor(m_pixels->image.pixelColor(x, y)) : Color{.alpha = 0};
}

Icon::Icon(std::shared_ptr<const Family> family)
    : m_family(std::move(family))
{
}

std::optional<Url> Icon::source() const
{
    return m_family->source;
}

Result<Icon> registerIcon(FourCC creator, FourCC type, const Url& file)
{
    static ContentCache<std::vector<QImage>> families(decodeIconFamily, kCachedFiles);
    Result<Icon> icon = makeIcon(families.decode(contentOf(file)), file);
    // A failed read leaves an earlier registration in place. Replacing one does not disturb icons
    // already handed out, as they share ownership of their family.
    if (icon)
        registeredIcons().insert_or_assign({creator, type}, *icon);
    return icon;
}

void unregisterIcon(FourCC creator, FourCC type)
{
    registeredIcons().erase({creator, type});
}

Result<Icon> findIcon(FourCC creator, FourCC type)
{
    // The registry is asked first, so an icon registered under kSystemIconCreator takes precedence
    // over the drawn one.
    if (const auto found = registeredIcons().find({creator, type}); found != registeredIcons().end())
        return found->second;
    if (creator != kSystemIconCreator)
        return Failure{kNoSuchIcon};
    return makeIcon(drawSystemIcon(type), std::nullopt);
}

} // namespace platform
