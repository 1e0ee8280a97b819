// content-builder: makes an encrypted content.db from the guide's readable source.
//
//   content-builder --source content/guide --out build/share/jrvosket/content.db --sku DOV --app android_MC
//   content-builder --synthetic 20x500 --out /tmp/big.db --sku DOV --app android_MC [--plain]
#include "ContentSource.h"
#include "ContentWriter.h"
#include "SyntheticGuide.h"

#include "ConsoleTool.h"
#include <QCommandLineParser>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

// Checks the options before any work, makes one guide from either input and hands it to the same
// write call. The exit code is 2 for wrong options, 1 for an exception and 0 once the file is
// written and its counts are printed.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startConsoleTool();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds an encrypted content.db from a guide's readable source."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("source"), QStringLiteral("Guide folder holding guide.json."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("synthetic"),
                      QStringLiteral("Generate CHAPTERSxPERTYPE instead of reading a source."),
                      QStringLiteral("size")});
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("The content.db to write (replaced)."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("sku"), QStringLiteral("Edition: DOV or ZIRU."), QStringLiteral("sku")});
    parser.addOption(
        {QStringLiteral("app"), QStringLiteral("Database app name, such as android_MC."), QStringLiteral("name")});
    parser.addOption({QStringLiteral("plain"), QStringLiteral("Write an unencrypted file (benchmarks only).")});
    // Ends the program itself on --help, an unknown option or a missing value, so the code below
    // sees only options that parsed.
    parser.process(app);

    const QString out = parser.value(QStringLiteral("out"));
    const QString sku = parser.value(QStringLiteral("sku"));
    const QString dbApp = parser.value(QStringLiteral("app"));
    // Serves both the check and the usage text, so a name added here shows up in both.
    static const QStringList apps = {QStringLiteral("android_suite"), QStringLiteral("android_RN"),
                                     QStringLiteral("android_SA"), QStringLiteral("android_MC")};
    // The last comparison holds when both inputs are given and also when neither is, so only
    // exactly one of them gets through.
    if (out.isEmpty() || (sku != QLatin1String("DOV") && sku != QLatin1String("ZIRU")) || !apps.contains(dbApp)
        || parser.isSet(QStringLiteral("source")) == parser.isSet(QStringLiteral("synthetic"))) {
        std::fprintf(stderr,
                     "content-builder: give --out, --sku DOV|ZIRU, --app %s and one of --source or --synthetic\n",
                     qPrintable(apps.join(QLatin1Char('|'))));
        return 2;
    }
    try {
        Guide::StudyGuide guide;
        if (parser.isSet(QStringLiteral("synthetic"))) {
            static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
            const auto m = size.match(parser.value(QStringLiteral("synthetic")));
            // toInt gives 0 for a number too big for int, so 99999999999x5 fits the pattern but is
            // refused here, as 0x5 is. With 20x500 the guide gets 30000 items (20 x 500 x 3 types)
            // and 40000 choices.
            if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(2).toInt() < 1) {
                std::fprintf(stderr, "content-builder: --synthetic takes CHAPTERSxPERTYPE, such as 20x500\n");
                return 2;
            }
            guide = SyntheticGuide::make(m.captured(1).toInt(), m.captured(2).toInt());
        } else {
            guide = ContentSource::read(parser.value(QStringLiteral("source")));
        }
        // The option is negated because the last parameter asks for encryption: without --plain it
        // is true.
        const auto counts = ContentWriter::write(guide, out, sku, dbApp, !parser.isSet(QStringLiteral("plain")));
        std::printf("%s: %d chapters, %d questions, %d answers, %d acronyms (%s, %s)\n", qPrintable(out),
                    counts.chapters, counts.questions, counts.answers, counts.acronyms, qPrintable(sku),
                    qPrintable(dbApp));
    } catch (const std::exception& e) {
        // A WriteError lands here too, being a std::runtime_error, and its message is what the
        // user gets to see.
        std::fprintf(stderr, "content-builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
