// Renders the game's icon into the sizes of the desktop's icon theme, with the same SVG renderer
// that draws the game's sprites.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <string>

// Draws the picture once for each size given, so a size of 48 ends up in
// OUTPUT_DIR/48x48/apps/NAME.png. Without sizes it writes nothing and succeeds. The first bad size
// or failed write stops the run, and the icons written before it stay.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: tovrik-icon SVG OUTPUT_DIR NAME [SIZE...]\n"
                             "Writes OUTPUT_DIR/<size>x<size>/apps/NAME.png for each size.\n");
        return 2;
    }
    QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tovrik-icon: %s is not a picture that can be drawn\n", argv[1]);
        return EXIT_FAILURE;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int index = 4; index < argc; ++index) {
        const int size = std::atoi(argv[index]);
        // Text that doesn't begin with a number comes out of atoi as 0 and is refused here too.
        if (size <= 0) {
            std::fprintf(stderr, "tovrik-icon: %s is not a size in pixels\n", argv[index]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show wherever the picture draws
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, image.rect());
        // Drawing has to be finished before the image is saved.
        painter.end();

        const QString file = QString("%1/%2x%2/apps/%3.png").arg(output).arg(size).arg(name);
        if (!QDir().mkpath(QFileInfo(file).path()) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "tovrik-icon: cannot write %s\n", qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
