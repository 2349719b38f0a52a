// fault_shim: a library that a test preloads (LD_PRELOAD) into a child
// process to make system calls of a Save fail as a sick disk or an odd file
// system would, which no permission or full disk can stage for root. Set in
// the environment, several faults separated by ';':
//
//   ORVEX_FAULT="CALL NAME NTH ERRNO[;CALL NAME NTH ERRNO...]"
//
// The NTH call (from 1; 0 for every one) of CALL on NAME fails with the error
// number ERRNO. CALL is write, fsync (fsync and fdatasync), close, rename or
// link. For write, fsync and close NAME is the target of a staged temporary
// (the call is on the temporary ".NAME.varnox-tmp-XXXXXX"), or for fsync a
// folder named NAME; for link the new name is such a temporary; for rename
// NAME is the destination's file name. A failing close still closes. Every
// other call passes through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

enum class Call { None, Write, Fsync, Close, Rename, Link };

struct Fault {
    Call call = Call::None;
    std::string name;
    long nth = 0;
    int error = EIO;
    long seen = 0;
};

constexpr int kMaxFaults = 4;

struct Faults {
    Fault list[kMaxFaults];
    int count = 0;
};

Faults& TheFaults() {
    static Faults faults = [] {
        Faults all;
        const char* spec = std::getenv("ORVEX_FAULT");
        while (spec != nullptr && *spec != '\0' && all.count < kMaxFaults) {
            char call[16] = {};
            char name[256] = {};
            long nth = 0;
            int error = 0;
            if (std::sscanf(spec, "%15s %255s %ld %d", call, name, &nth, &error) != 4) {
                break;
            }
            const std::string c = call;
            Fault& f = all.list[all.count++];
            f.call = c == "write"    ? Call::Write
                     : c == "fsync"  ? Call::Fsync
                     : c == "close"  ? Call::Close
                     : c == "rename" ? Call::Rename
                     : c == "link"   ? Call::Link
                                     : Call::None;
            f.name = name;
            f.nth = nth;
            f.error = error;
            spec = std::strchr(spec, ';');
            if (spec != nullptr) {
                ++spec;
            }
        }
        return all;
    }();
    return faults;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsTemporaryOf(const std::string& base, const std::string& name) {
    const std::string temp = '.' + name + ".varnox-tmp-";
    return base.compare(0, temp.size(), temp) == 0 && base.size() == temp.size() + 6;
}

std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

// The error that this call is to fail with, or 0. matches tells whether the
// call concerns a fault's NAME.
template <class Matches> int Strike(Call call, Matches matches) {
    Faults& all = TheFaults();
    for (int i = 0; i < all.count; ++i) {
        Fault& f = all.list[i];
        if (f.call == call && matches(f) && (++f.seen == f.nth || f.nth == 0)) {
            return f.error;
        }
    }
    return 0;
}

bool Wanted(Call call) {
    const Faults& all = TheFaults();
    for (int i = 0; i < all.count; ++i) {
        if (all.list[i].call == call) {
            return true;
        }
    }
    return false;
}

// Whether fd is a staged temporary of the fault's file, or (for a folder
// sync) the fault's folder.
int StrikeFd(Call call, int fd, bool folderToo) {
    if (!Wanted(call)) {
        return 0;
    }
    const std::string base = BaseName(PathOf(fd));
    return Strike(call, [&](const Fault& f) {
        struct stat st {};
        return IsTemporaryOf(base, f.name) ||
               (folderToo && base == f.name && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode));
    });
}

template <class F> F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// fsync and fdatasync fail alike.
int Sync(int (*real)(int), int fd) {
    if (const int error = StrikeFd(Call::Fsync, fd, true)) {
        errno = error;
        return -1;
    }
    return real(fd);
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t count) {
    static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (const int error = StrikeFd(Call::Write, fd, false)) {
        errno = error;
        return -1;
    }
    return real(fd, buf, count);
}

int fsync(int fd) {
    static const auto real = Next<int (*)(int)>("fsync");
    return Sync(real, fd);
}

int fdatasync(int fd) {
    static const auto real = Next<int (*)(int)>("fdatasync");
    return Sync(real, fd);
}

int close(int fd) {
    static const auto real = Next<int (*)(int)>("close");
    if (const int error = StrikeFd(Call::Close, fd, false)) {
        real(fd);
        errno = error;
        return -1;
    }
    return real(fd);
}

int rename(const char* from, const char* to) noexcept {
    static const auto real = Next<int (*)(const char*, const char*)>("rename");
    if (const int error =
            Strike(Call::Rename, [&](const Fault& f) { return BaseName(to) == f.name; })) {
        errno = error;
        return -1;
    }
    return real(from, to);
}

int link(const char* from, const char* to) noexcept {
    static const auto real = Next<int (*)(const char*, const char*)>("link");
    if (const int error = Strike(
            Call::Link, [&](const Fault& f) { return IsTemporaryOf(BaseName(to), f.name); })) {
        errno = error;
        return -1;
    }
    return real(from, to);
}

} // extern "C"
