/*
 * Compares a rendering with a stored image pixel by pixel, allowing small colour differences and a
 * small share of differing pixels. On a mismatch the rendering is saved to the output folder, with
 * a picture marking the differing pixels in red if the sizes agree. With ZV_UPDATE_GOLDEN set to 1
 * it writes the rendering over the stored image instead and compares nothing.
 */
#include "testsupport/qt/GoldenImage.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <cstdlib>

namespace {

constexpr int kChannelTolerance = 16;
constexpr double kDifferingShare = 0.001;

// One channel beyond the tolerance is enough: a difference of 16 passes, 17 counts.
bool Differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > kChannelTolerance || std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance || std::abs(qAlpha(a) - qAlpha(b)) > kChannelTolerance;
}

} // namespace

testing::AssertionResult MatchesGolden(const QImage& rendering, const std::string& goldenPath, const std::string& outputFolder)
{
    // Both images are brought to one format, so that differences in storage do not count as
    // differences in colour.
    const QImage image = rendering.convertToFormat(QImage::Format_ARGB32);
    const char* update = std::getenv("ZV_UPDATE_GOLDEN");
    if (update != nullptr && std::strcmp(update, "1") == 0) {
        image.save(QString::fromStdString(goldenPath), "PNG");
        return testing::AssertionSuccess() << "rewrote " << goldenPath;
    }
    const QImage golden = QImage(QString::fromStdString(goldenPath)).convertToFormat(QImage::Format_ARGB32);
    QDir().mkpath(QString::fromStdString(outputFolder));
    const QString base = QString::fromStdString(outputFolder) + "/" + QFileInfo(QString::fromStdString(goldenPath)).completeBaseName();
    // A file that is missing or unreadable loads as a null image and ends here too.
    if (golden.isNull() || golden.size() != image.size()) {
        image.save(base + "-rendered.png", "PNG");
        return testing::AssertionFailure() << "no golden image of the same size at " << goldenPath << "; rendering written to "
                                           << (base + "-rendered.png").toStdString();
    }
    QImage difference(image.size(), QImage::Format_ARGB32);
    difference.fill(Qt::white);
    long differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Differs(image.pixel(x, y), golden.pixel(x, y))) {
                ++differing;
                difference.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    // The cast rounds down: 250 by 150 pixels allow 37, and an image below 1000 pixels allows
    // none.
    const long allowed = static_cast<long>(kDifferingShare * image.width() * image.height());
    if (differing <= allowed)
        return testing::AssertionSuccess();
    image.save(base + "-rendered.png", "PNG");
    difference.save(base + "-difference.png", "PNG");
    return testing::AssertionFailure() << differing << " pixels differ from " << goldenPath << " (at most " << allowed
                                       << " may); rendering and difference written to " << outputFolder;
}
