/*
 * Owns a POSIX descriptor and closes it at the end. A failed opening leaves it negative, so the
 * system calls fail and the caller learns of it from the operation's result.
 */
#include "host/native/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarrow {

File File::toRead(const std::filesystem::path& path) {
  return File(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

File File::toOverwrite(const std::filesystem::path& path) {
  return File(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

File::~File() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::size_t> File::size() const {
  struct stat status {};
  // Folders and pipes have no size to go by, so readAll() gives nothing for them.
  if (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

std::optional<std::string> File::read(std::size_t offset, std::size_t length) const {
  std::string bytes(length, '\0');
  for (std::size_t done = 0; done < length;) {
    // May deliver less than asked, hence the loop. Reaching the end early gives nothing rather
    // than a shortened text. The offset is passed along, so threads share no file position.
    const ssize_t count =
        ::pread(descriptor_, &bytes[done], length - done, static_cast<off_t>(offset + done));
    if (count <= 0) return std::nullopt;
    done += count;
  }
  return bytes;
}

std::optional<std::string> File::readAll() const {
  const std::optional<std::size_t> length = size();
  return length ? read(0, *length) : std::nullopt;
}

bool File::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // If 4 of 10 bytes are taken, the next round starts at the fifth.
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

bool File::sync() { return ::fsync(descriptor_) == 0; }

}  // namespace tarrow
