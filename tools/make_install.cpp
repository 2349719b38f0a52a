// Makes a synthetic installation of the game for trying the editor out:
//   make_install --release 1|2|4 --out FOLDER [--upper] [--strings N] [--seed N]
#include "tools/SynthInstall.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    orvex::synth::Options options;
    QString out;
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--release") && hasValue) {
            options.version = static_cast<orvex::GameVersion>(args[++i].toInt());
        } else if (a == QStringLiteral("--out") && hasValue) {
            out = args[++i];
        } else if (a == QStringLiteral("--upper")) {
            options.upperCase = true;
        } else if (a == QStringLiteral("--strings") && hasValue) {
            options.englishStrings = options.english2Strings = args[++i].toInt();
        } else if (a == QStringLiteral("--seed") && hasValue) {
            options.seed = args[++i].toUInt();
        } else {
            err << "usage: make_install --release 1|2|4 --out FOLDER [--upper] [--strings N] "
                   "[--seed N]\n";
            return 2;
        }
    }
    if (out.isEmpty() || (options.version != 1 && options.version != 2 && options.version != 4) ||
        options.englishStrings < 1) {
        err << "usage: make_install --release 1|2|4 --out FOLDER [--upper] [--strings N] "
               "[--seed N]\n";
        return 2;
    }
    const auto inst = orvex::synth::MakeInstallation(out, options);
    if (!inst) {
        err << "could not write the installation under " << out << "\n";
        return 1;
    }
    QTextStream(stdout) << inst->exePath << "\n";
    return 0;
}
