/*
 * Seals and opens small buffers with AES-256-GCM under one 32-byte key kept in a file of the
 * persistent folder. Seal and Open both get the key from LoadOrCreateKey, which makes it on first
 * use and replaces a file that ReadKey refuses. A sealed buffer is the version byte, the nonce,
 * the encrypted bytes and the tag, in that order. Both methods compute their offsets from the same
 * constants, so a change to one of those affects buffers already stored. Key bytes are wiped after
 * the cipher has run.
 */
#include "engine/platform/key_store.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zev
{
namespace
{
constexpr size_t KeySize = 32;
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
constexpr uint8_t FormatVersion = 1;
// Authenticated with each buffer but not stored in it: Open must supply the same text, so changing
// it makes every buffer sealed before fail to open.
constexpr std::string_view Aad = "zev-keystore-v1";

constexpr int MaxRefusedCopies = 8;

using Key = std::array<uint8_t, KeySize>;

std::filesystem::path KeyFile()
{
    return Paths::Persistent() / KeyStore::KeyFileName;
}

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// `refused`: the file is there but not one to trust (a link, foreign owner, readable by others, not
// a regular file, wrong size) — for good, unlike a read that failed.
Result<Key> ReadKey(const std::filesystem::path& file, bool* refused = nullptr)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
    {
        const int err = errno;
        if (refused)
            *refused = err == ELOOP; // a link where the key belongs
        return MakeError("cannot open key file " + file.string() + ": " + std::strerror(err), err);
    }
    struct stat st
    {
    };
    Key key{};
    const bool stated = ::fstat(fd, &st) == 0;
    // The owner alone may have rights: mode 0600 & 077 gives 0 and passes, 0640 & 077 gives 040
    // and is refused.
    const bool trusted = stated && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
                         st.st_size == static_cast<off_t>(KeySize);
    // Nothing is read unless the checks passed, and a short read counts as a failure.
    const bool read = trusted && ::read(fd, key.data(), KeySize) == static_cast<ssize_t>(KeySize);
    ::close(fd);
    if (!read)
    {
        OPENSSL_cleanse(key.data(), key.size());
        if (refused)
            *refused = stated && !trusted;
        return MakeError("key file " + file.string() + " is not a private 32-byte key");
    }
    return key;
}

// Kept, not deleted: the sealed credentials are lost either way, but the file may tell how.
bool MoveAside(const std::filesystem::path& file)
{
    for (int n = 1; n <= MaxRefusedCopies; ++n)
    {
        std::filesystem::path target = file;
        target += ".refused-" + std::to_string(n);
        struct stat st
        {
        };
        // lstat sees a link even when its target is missing, so such a name counts as taken and
        // the next number is tried.
        if (::lstat(target.c_str(), &st) == 0)
            continue;
        return ::rename(file.c_str(), target.c_str()) == 0;
    }
    // With all eight names taken, the file is deleted instead, which keeps the number of copies
    // bounded.
    return ::unlink(file.c_str()) == 0;
}

// Written aside and linked into place, so that two first uses never leave two different keys.
Result<Key> CreateKey(const std::filesystem::path& file)
{
    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return MakeError("no random bytes for a new key");
    if (auto dirs = Fs::CreateDirs(file.parent_path()); !dirs)
        return dirs.error();
    std::filesystem::path temp = file;
    // A leftover of the same name, from an earlier process with the same id, would make the O_EXCL
    // open below fail.
    temp += ".new-" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return MakeError("cannot create key file " + temp.string() + ": " + std::strerror(errno), errno);
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // link fails when the name exists, where rename would replace it and lose a key another
    // process may already have sealed with. As the name appears only after the flush, no reader
    // finds a key half written.
    const bool linked = written && ::link(temp.c_str(), file.c_str()) == 0;
    // Saved before unlink, which may change errno.
    const int linkErr = errno;
    ::unlink(temp.c_str());
    if (linked)
        return key;
    // Another process was first, so its key is the one to use and the one made here is dropped.
    if (written && linkErr == EEXIST)
        return ReadKey(file);
    return MakeError("cannot store key file " + file.string());
}

Result<Key> LoadOrCreateKey()
{
    const auto file = KeyFile();
    struct stat st
    {
    };
    // Only a file that is certainly absent leads straight to a new key; any other failure goes on
    // to ReadKey, which reports it.
    if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT)
        return CreateKey(file);
    bool refused = false;
    auto key = ReadKey(file, &refused);
    // Also returns a failure that was not a refusal: the file stays in place and a later call may
    // succeed.
    if (key || !refused)
        return key;
    // The same way out as an unreadable preferences file: start again, and say what is lost.
    LogError("KeyStore: " + key.error().message +
             "; it is moved aside and a new key is made: the credentials it sealed are lost and those "
             "players must log in again");
    if (!MoveAside(file))
        return MakeError(key.error().message + ", and it cannot be moved aside: " + std::strerror(errno));
    return CreateKey(file);
}
} // namespace

Result<std::vector<uint8_t>> KeyStore::Seal(std::span<const uint8_t> plain)
{
    auto key = LoadOrCreateKey();
    if (!key)
        return key.error();
    // The parts add 29 bytes: 5 plain bytes give 34, with the nonce at 1, the encrypted bytes at
    // 13 and the tag at 18.
    std::vector<uint8_t> out(1 + NonceSize + plain.size() + TagSize);
    out[0] = FormatVersion;
    uint8_t* nonce = out.data() + 1;
    // A fresh nonce for each call, since GCM loses its protection when one is repeated under the
    // same key.
    if (RAND_bytes(nonce, NonceSize) != 1)
        return MakeError("no random bytes for a nonce");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // The order matters: the nonce length is set before the nonce, the extra text goes in with no
    // output before the data, and the tag exists only after the final call. The first failure
    // skips the rest.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const uint8_t*>(Aad.data()),
                          static_cast<int>(Aad.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data() + 1 + NonceSize, &len, plain.data(), static_cast<int>(plain.size())) ==
            1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + 1 + NonceSize + len, &tail) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, out.data() + 1 + NonceSize + plain.size()) == 1;
    OPENSSL_cleanse(key->data(), key->size());
    if (!ok)
        return MakeError("sealing failed");
    return out;
}

Result<std::vector<uint8_t>> KeyStore::Open(std::span<const uint8_t> sealed)
{
    // At least 29 bytes are needed, so the subtraction for cipherSize cannot wrap; exactly 29 is a
    // sealed empty buffer. Testing this before the key is loaded means malformed input does not
    // create a key file.
    if (sealed.size() < 1 + NonceSize + TagSize || sealed[0] != FormatVersion)
    {
        LogError("KeyStore: a credential cannot be opened: it is not a sealed buffer of version " +
                 std::to_string(FormatVersion) + " (" + std::to_string(sealed.size()) + " bytes)");
        return MakeError("not a sealed buffer");
    }
    auto key = LoadOrCreateKey();
    if (!key)
    {
        LogError("KeyStore: a sealed credential cannot be opened: " + key.error().message);
        return key.error();
    }
    const size_t cipherSize = sealed.size() - 1 - NonceSize - TagSize;
    std::vector<uint8_t> plain(cipherSize);
    std::array<uint8_t, TagSize> tag{};
    // Copied because the control call takes a pointer to non-const data.
    std::memcpy(tag.data(), sealed.data() + 1 + NonceSize + cipherSize, TagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
    // The tag must be set before the final call, which compares it. Until that succeeds the bytes
    // in plain are unverified, so on failure they are wiped and not returned.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key->data(), sealed.data() + 1) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const uint8_t*>(Aad.data()),
                                      static_cast<int>(Aad.size())) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), plain.data(), &len, sealed.data() + 1 + NonceSize,
                                      static_cast<int>(cipherSize)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), plain.data() + len, &tail) == 1;
    OPENSSL_cleanse(key->data(), key->size());
    if (!ok)
    {
        OPENSSL_cleanse(plain.data(), plain.size());
        LogError("KeyStore: a sealed credential does not open under the key in " + KeyFile().string() +
                 " (altered, or sealed under another key)");
        return MakeError("sealed buffer does not open under this key");
    }
    return plain;
}
} // namespace zev
