// draw-artwork FOLDER: draws the pictures and icons of the sample printer into its driver folder.

#include "sample/artwork/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <iostream>

namespace {

// Qt's TIFF writer takes 1 for LZW and 0 for no compression.
constexpr int kLzwCompression = 1;

// After a failure main stops, so the pictures already written stay and the later ones are not
// drawn.
bool write(const artwork::Picture& picture, const QDir& folder)
{
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show wherever the sketch draws nothing.
    image.fill(Qt::transparent);
    {
        // The block ends the sketch's life before the image is written.
        artwork::Sketch sketch(image);
        picture.draw(sketch);
    }

    const QFileInfo file(folder, picture.path);
    // QImageWriter makes no folders. If this fails, the write below fails too and reports it.
    folder.mkpath(file.absolutePath());
    QImageWriter writer(file.filePath());
    writer.setCompression(kLzwCompression);
    if (writer.write(image))
        return true;
    std::cerr << qPrintable(file.filePath() + ": " + writer.errorString()) << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before arguments() is called.
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: draw-artwork FOLDER\n";
        return EXIT_FAILURE;
    }
    const QDir folder(QCoreApplication::arguments().last());

    artwork::Catalogue catalogue;
    artwork::addPreviewLayers(catalogue);
    artwork::addSheetIcons(catalogue);
    artwork::addJobIcons(catalogue);
    artwork::addListIcons(catalogue);
    artwork::addDevicePictures(catalogue);

    for (const artwork::Picture& picture : catalogue) {
        if (!write(picture, folder))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
