// The window icon: the desktop's SVG, built in, drawn at the sizes a
// desktop asks for (this needs Qt's SVG plugins installed).
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "gui/AppIcon.h"

namespace ks {
namespace {

TEST(AppIcon, TheBuiltInSvgDrawsAtEverySize) {
    QImageReader reader(gui::AppIconPath());
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.format(), "svg");

    QIcon icon = gui::AppIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64, 256}) {
        QImage image = icon.pixmap(size).toImage();
        ASSERT_FALSE(image.isNull()) << size;
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
        // Drawn, not blank: a good part of it is opaque.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 200;
        EXPECT_GT(opaque, size * size / 3) << size;
    }
}

}  // namespace
}  // namespace ks
