// Makes a synthetic installation of the game for trying the editor out:
// files of the right sizes and layout, pseudo-random outside the records
// that the editor shows, and no real game data. Prints the executable's path.
#include "tools/SynthInstall.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Turns command-line options into an Options value, has MakeInstallation write the files, and
// prints the executable's path. Bad arguments end with exit code 2 before anything is written, and
// a failed write ends with 1. Messages go to stderr, so stdout carries just the path or the help
// text.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make_install"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes a synthetic installation of Orvex for the editor and the patcher."));
    parser.addHelpOption();
    // Has no default, so leaving it out gives an empty value that fails the number conversion
    // below.
    const QCommandLineOption release(
        QStringLiteral("release"),
        QStringLiteral("The release to make: 1 (qel.exe in the game folder), 2 or 4 "
                       "(GEOSCAPE.EXE in QELEXE below it)."),
        QStringLiteral("1|2|4"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("The game folder to make; created if needed."),
                                 QStringLiteral("folder"));
    const QCommandLineOption upper(
        QStringLiteral("upper"),
        QStringLiteral("Upper-case file and folder names (GEODATA/OBDATA.DAT)."));
    const QCommandLineOption strings(
        QStringLiteral("strings"),
        QStringLiteral("Strings in each of ENGLISH.DAT and ENGLISH2.DAT (default 200)."),
        QStringLiteral("count"), QStringLiteral("200"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the pseudo-random bytes (default 1)."),
                                  QStringLiteral("number"), QStringLiteral("1"));
    parser.addOptions({release, out, upper, strings, seed});
    parser.process(app);

    QTextStream err(stderr);
    orvex::synth::Options options;
    bool numbers = true;
    // Each conversion overwrites ok, so it is folded into numbers at once; otherwise a later good
    // number would hide an earlier bad one.
    bool ok = false;
    options.version = static_cast<orvex::ReleaseId>(parser.value(release).toInt(&ok));
    numbers = numbers && ok;
    // Both files get the same count but different text, as the second is generated from seed + 1:
    // seed 1 gives 1 and 2.
    options.englishStrings = options.english2Strings = parser.value(strings).toInt(&ok);
    numbers = numbers && ok;
    options.seed = parser.value(seed).toUInt(&ok);
    numbers = numbers && ok;
    options.upperCase = parser.isSet(upper);
    const QString folder = parser.value(out);
    // A count of 0 would make string files with no entries at all.
    if (!numbers || folder.isEmpty() ||
        (options.version != 1 && options.version != 2 && options.version != 4) ||
        options.englishStrings < 1) {
        err << "make_install: --release 1, 2 or 4, --out FOLDER and a --strings count of at "
               "least 1 are needed; see --help.\n";
        return 2;
    }
    // Files are written one by one, so a failure can leave folders and earlier files behind.
    const auto inst = orvex::synth::MakeInstallation(folder, options);
    if (!inst) {
        err << "make_install: could not write the installation under " << folder << "\n";
        return 1;
    }
    QTextStream(stdout) << inst->exePath << "\n";
    return 0;
}
