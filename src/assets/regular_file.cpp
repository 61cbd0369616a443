/*
 * Reads files into memory while refusing whatever is not a regular file. Both readers open through
 * open_regular, hand the descriptor to a Descriptor that closes it on each way out, and fill a
 * string with read_up_to. A failure gives nullopt and a reason in `error`.
 */
#include "assets/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace assets {

namespace {

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

// Owns a descriptor and closes it once; copying is barred because two owners would close it twice.
// A negative value means there is nothing to close.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string too_big(std::size_t limit) {
    return "holds more than " + std::to_string(limit) + " bytes, far more than such a file needs";
}

// The regular file open for reading, or -1 with `error` set.
int open_regular(const std::string& path, struct stat& st, std::string& error) {
    // Opening without waiting: a FIFO with no writer would otherwise block the open itself.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read.
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = "is " + kind_of(st.st_mode) + ", not a regular file";
    } else {
        // The caller now owns the descriptor; the other branches fall through to the close.
        return fd;
    }
    ::close(fd);
    return -1;
}

// Reads until the end of the file or until `text` holds `most` bytes.
bool read_up_to(int fd, std::string& text, std::size_t most, std::string& error) {
    std::size_t filled = 0;
    for (;;) {
        // A full buffer does not prove the end of the file. With 10 bytes filled of 10, it grows
        // (up to `most`) and reads again, and a result of 0 ends the loop.
        if (filled == text.size()) {
            if (text.size() >= most) break;
            text.resize(std::min(most, text.size() + 4096));
        }
        ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        // Interrupted by a signal before any data came, so try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        filled += std::size_t(n);
    }
    // Cuts off the part of the buffer that was never filled.
    text.resize(filled);
    return true;
}

}  // namespace

std::optional<std::string> read_regular_file(const std::string& path, std::size_t limit,
                                             std::string& error) {
    struct stat st {};
    Descriptor fd(open_regular(path, st, error));
    if (fd.get() < 0) return std::nullopt;
    // Refuses a large file before memory is set aside for it.
    if (std::uint64_t(st.st_size) > limit) {
        error = too_big(limit);
        return std::nullopt;
    }
    // The file may still grow while it is read: one byte past the bound tells.
    std::string text(std::size_t(st.st_size), '\0');
    if (!read_up_to(fd.get(), text, limit + 1, error)) return std::nullopt;
    if (text.size() > limit) {
        error = too_big(limit);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> read_regular_start(const std::string& path, std::size_t count,
                                              std::string& error) {
    struct stat st {};
    Descriptor fd(open_regular(path, st, error));
    if (fd.get() < 0) return std::nullopt;
    std::string text;
    if (!read_up_to(fd.get(), text, count, error)) return std::nullopt;
    return text;
}

}  // namespace assets
