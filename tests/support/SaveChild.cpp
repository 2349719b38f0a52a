// save_child: a process for the Save tests that has to die part-way or run
// as another user, which a test cannot do to itself. It loads an
// installation with the core loader, changes every image (SaveChild.h), and
// saves with backups as asked:
//
//   save_child kill-after EXE N    SIGKILL from the AfterFile hook once N files
//                                  are committed (N from 1 to 8)
//   save_child kill-at EXE MICROS  SIGKILL MICROS microseconds into the Save
//   save_child measure EXE         saves whole and prints how many microseconds
//                                  the Save took
//   save_child save EXE            saves with backups once and prints the result
//                                  (run with a fault preloaded, tests/support/FaultShim.cpp)
//   save_child unprivileged EXE B  drops to uid and gid 65534, saves (backups when
//                                  B is 1) and prints the result; then waits for a
//                                  line on stdin and saves once more
//
// A result line is "ok", or "fail" TAB file TAB reason. Exit codes: 0 done,
// 2 bad use or the load failed, 3 the user could not be changed.
#include "tests/support/SaveChild.h"
#include "editor/files/Loader.h"
#include "editor/files/Saver.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Unprivileged.h"

#include <QElapsedTimer>

#include <grp.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace orvex;

// The windows the core load drives, with nothing on them: no view draws.
class SilentHost : public LoadProgress, public ShellSwitches {
public:
    void SetStatus(const QString&) override {}
    void AppendLog(const QString&) override {}
    void ShowOk() override {}
    void SetSaveEnabled(bool) override {}
    void SetUndoEnabled(bool) override {}
    void EnableAll() override {}
    void SwitchTabsOn() override {}
};

bool Load(const QString& exePath, FileSet& files) {
    SilentHost host;
    Editor editor(host);
    for (std::size_t i = 0; i < kViewCount; ++i) {
        editor.views.Set(static_cast<View>(i), [] {});
    }
    test::ScriptedDialogs dialogs;
    dialogs.AnswerFile(exePath);
    CommonDialog cdlg{QStringLiteral("cdlg"), QStringLiteral("QEL Executable (qel.exe)|*.exe")};
    if (!LoadFiles(editor, dialogs, cdlg, host)) {
        return false;
    }
    files = editor.files;
    return true;
}

void ChangeEveryImage(FileSet& files) {
    files.ExeImage = test::ChangedExe(files.ExeLoaded);
    files.EnglishImage = test::ChangedEnglish(files.EnglishLoaded);
    files.English2Image = test::ChangedEnglish2(files.English2Loaded);
    files.ObDataImage = test::ChangedObData(files.ObDataLoaded);
}

void PrintResult(const SaveResult& r) {
    if (r.ok) {
        std::printf("ok\n");
    } else {
        std::printf("fail\t%s\t%s\n", r.fileName.toLocal8Bit().constData(),
                    r.error.toLocal8Bit().constData());
    }
    std::fflush(stdout);
}

void KillNow(int) {
    raise(SIGKILL);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: save_child kill-after|kill-at|measure|save|unprivileged EXE [ARG]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return Usage();
    }
    const std::string mode = argv[1];
    const long arg = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 0;
    FileSet files;
    if (!Load(QString::fromLocal8Bit(argv[2]), files)) {
        std::fprintf(stderr, "save_child: the installation did not load\n");
        return 2;
    }
    ChangeEveryImage(files);

    if (mode == "kill-after") {
        long committed = 0;
        const SaveResult r = SaveFiles(files, true, [&](const QString&) {
            if (++committed == arg) {
                raise(SIGKILL);
            }
        });
        PrintResult(r);
        return 0;
    }
    if (mode == "kill-at") {
        // SIGALRM's handler turns it into SIGKILL, so nothing runs after it.
        struct sigaction sa {};
        sa.sa_handler = KillNow;
        sigaction(SIGALRM, &sa, nullptr);
        itimerval timer{};
        timer.it_value.tv_sec = arg / 1000000;
        timer.it_value.tv_usec = arg % 1000000;
        if (arg <= 0) {
            timer.it_value.tv_usec = 1; // a zero value would disarm the timer
        }
        setitimer(ITIMER_REAL, &timer, nullptr);
        const SaveResult r = SaveFiles(files, true);
        PrintResult(r);
        return 0;
    }
    if (mode == "measure") {
        QElapsedTimer t;
        t.start();
        const SaveResult r = SaveFiles(files, true);
        const qint64 micros = t.nsecsElapsed() / 1000;
        if (!r.ok) {
            PrintResult(r);
            return 2;
        }
        std::printf("%lld\n", static_cast<long long>(micros));
        return 0;
    }
    if (mode == "save") {
        PrintResult(SaveFiles(files, true));
        return 0;
    }
    if (mode == "unprivileged") {
        if (!test::DropToNobody()) {
            std::fprintf(stderr, "save_child: cannot become uid 65534: %s\n", std::strerror(errno));
            return 3;
        }
        PrintResult(SaveFiles(files, arg == 1));
        char line[16];
        if (std::fgets(line, sizeof line, stdin) == nullptr) {
            _exit(2);
        }
        PrintResult(SaveFiles(files, arg == 1));
        // A process that changed its user cannot be inspected for leaks at
        // exit (the sanitizer's leak check needs it to be dumpable); there is
        // nothing left to free that matters.
        _exit(0);
    }
    return Usage();
}
