/*
 * Checks that the SVG pictures in a fixed table load, report their natural size and paint
 * something. The one test walks the table: it builds an Artwork per entry, compares its size with
 * the table and with the file's own root attributes, then renders it into an image. A message
 * handler gathers the SVG module's warnings in a shared list, which the test empties before each
 * picture and expects to find empty after drawing. The rendered images are saved under the test
 * output folder for viewing.
 */
#include "view/skin/Artwork.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>

namespace {
struct Picture {
    const char* name;
    double width;
    double height;
};

// Every picture the screens and skins name, with its natural size.
const Picture PICTURES[] = {
    {"Background", 800, 800},
    {"Frame", 612, 792},
    {"Logo", 200, 200},
    {"Buttons/YellowButton", 200, 80},
    {"Buttons/LtYellowButton", 200, 80},
    {"Buttons/YellowCheckButton", 70, 80},
    {"Buttons/LtYellowCheckButton", 70, 80},
    {"Buttons/YellowXButton", 70, 80},
    {"Buttons/LtYellowXButton", 70, 80},
    {"Buttons/BlueButton", 200, 50},
    {"Buttons/LtBlueButton", 200, 50},
    {"Buttons/BlueCheckButton", 280, 100},
    {"Buttons/LtBlueCheckButton", 280, 100},
    {"Buttons/BlueXButton", 280, 100},
    {"Buttons/LtBlueXButton", 280, 100},
    {"Suite/AppTitle", 750, 450},
    {"Suite/Chevrons", 800, 800},
    {"Suite/About", 450, 450},
    {"Suite/Breakdown/NalveVertLg", 276.965, 397.95},
    {"Suite/Breakdown/NalveHorizLg", 415.948, 259.968},
    {"Suite/Breakdown/BreskVertLg", 276.965, 397.95},
    {"Suite/Breakdown/BreskHorizLg", 415.948, 259.968},
    {"Suite/Breakdown/OsketVertLg", 276.965, 397.95},
    {"Suite/Breakdown/OsketHorizLg", 415.948, 259.968},
    {"Suite/Breakdown/TemricVertLg", 276.965, 397.95},
    {"Suite/Breakdown/TemricHorizLg", 415.948, 259.968},
    {"RN/AppTitle", 750, 450},
    {"RN/VerticalLines", 800, 800},
    {"RN/About", 450, 450},
    {"RN/directions2", 298.963, 62.9922},
    {"RN/SetupVertical", 240, 325},
    {"RN/SetupHorizontal", 480, 184},
    {"RN/Summary", 800, 800},
    {"RN/SummaryHoriz", 1061.94, 277.444},
    {"FC/AppTitle", 750, 450},
    {"FC/HorizontalLines", 800, 800},
    {"FC/About", 450, 450},
    {"FC/question", 2048, 96},
    {"FC/answer", 2048, 96},
    {"FC/directions2", 319.96, 62.9922},
    {"FC/directions4", 319.96, 140.982},
    {"FC/SetupVertical", 240, 325},
    {"FC/SetupHorizontal", 480, 184},
    {"FC/Summary", 800, 800},
    {"FC/StudyGood", 167, 100},
    {"FC/StudyBad", 167, 100},
    {"MC/AppTitle", 750, 450},
    {"MC/Waves", 800, 800},
    {"MC/About", 450, 450},
    {"MC/directions", 144.982, 62.9922},
    {"MC/directions2", 298.963, 62.9922},
    {"MC/SetupVertical", 240, 325},
    {"MC/SetupHorizontal", 480, 184},
    {"MC/Summary", 800, 800},
    {"MC/StudyCorrect", 167, 100},
    {"MC/StudyIncorrect", 167, 100},
    {"FE/AppTitle", 750, 450},
    {"FE/Circles", 800, 800},
    {"FE/About", 450, 450},
    {"FE/directions", 144.982, 62.9922},
    {"FE/directions2", 298.963, 62.9922},
    {"FE/SetupVertical", 240, 325},
    {"FE/SetupHorizontal", 480, 184},
    {"FE/Summary", 800, 800},
};

// The width and height attributes of a picture's root element, which the renderer rounds.
QSizeF declaredSize(const QString& name)
{
    // Reads the file itself rather than asking Artwork, so the table is checked against two
    // independent sources. A file that cannot be opened gives the default QSizeF of -1 by -1,
    // which matches no table entry.
    QFile file(Artwork::resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // atEnd() also turns true after a parse error, so a malformed file ends the loop and gives the
    // invalid size.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg"))
            return {xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble()};
    }
    return {};
}

// Shared with the handler through a global because a Qt message handler is a plain function
// pointer and cannot capture anything.
QStringList svgWarnings;
void collectSvgWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The category may be null, hence the fallback to "". The prefix test takes in subcategories
    // of "qt.svg" too; other messages are dropped while this handler is installed.
    if (type != QtDebugMsg && QByteArray(context.category ? context.category : "").startsWith("qt.svg"))
        svgWarnings << message;
}
}  // namespace

TEST(Artwork, EveryPictureLoadsAtItsNaturalSizeAndDrawsSomething)
{
    // Adding or removing a table row means changing this count as well.
    ASSERT_EQ(std::size(PICTURES), 64u);
    const QString folder = TestPaths::outputDir() + QStringLiteral("/artwork");
    QDir().mkpath(folder);
    // Installed before the first Artwork is built, so that warnings from loading are caught as
    // well as those from drawing.
    const QtMessageHandler previous = qInstallMessageHandler(collectSvgWarnings);
    for (const Picture& picture : PICTURES) {
        const QString name = QString::fromLatin1(picture.name);
        svgWarnings.clear();
        const Artwork art(name);
        ASSERT_TRUE(art.isValidArtwork()) << picture.name;
        const QSizeF natural = art.naturalSize();
        // The tolerance is tight enough to expose rounding: a width of 276.965 reported as 277
        // fails.
        EXPECT_NEAR(natural.width(), picture.width, 1e-9) << picture.name;
        EXPECT_NEAR(natural.height(), picture.height, 1e-9) << picture.name;
        const QSizeF declared = declaredSize(name);
        EXPECT_NEAR(declared.width(), picture.width, 1e-9) << picture.name;
        EXPECT_NEAR(declared.height(), picture.height, 1e-9) << picture.name;

        // Drawn at its natural size, twice over for the small ones, to look at.
        const double zoom = std::max(1.0, 300.0 / std::max(picture.width, picture.height));
        QImage image(QSizeF(natural * zoom).toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the count below relies on untouched ones having
        // alpha 0.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            Artwork::renderer(name)->render(&p, QRectF(QPointF(0, 0), natural * zoom));
        }
        // Samples every fourth pixel in both directions, one in sixteen. An 800 by 800 picture
        // gives 200 * 200 = 40000 samples, of which more than 20 must have some paint.
        int opaque = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 20) << picture.name;
        EXPECT_TRUE(svgWarnings.isEmpty()) << picture.name << ": " << svgWarnings.join("; ").toStdString();
        QString file = name;
        // Keeps all images in one folder and still apart: "FC/About" becomes "FC_About.png" and
        // "MC/About" becomes "MC_About.png".
        file.replace(QLatin1Char('/'), QLatin1Char('_'));
        image.save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
    }
    qInstallMessageHandler(previous);
}
