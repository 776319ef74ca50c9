#include "engine/platform/key_store.h"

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
constexpr std::string_view Aad = "zev-keystore-v1";

using Key = std::array<uint8_t, KeySize>;

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

Result<Key> ReadKey(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return MakeError("cannot open key file " + file.string() + ": " + std::strerror(errno), errno);
    struct stat st
    {
    };
    Key key{};
    bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
                st.st_size == static_cast<off_t>(KeySize) &&
                ::read(fd, key.data(), KeySize) == static_cast<ssize_t>(KeySize);
    ::close(fd);
    if (!good)
        return MakeError("key file " + file.string() + " is not a private 32-byte key");
    return key;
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
    temp += ".new-" + std::to_string(::getpid());
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return MakeError("cannot create key file " + temp.string() + ": " + std::strerror(errno), errno);
    const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temp.c_str(), file.c_str()) == 0;
    const int linkErr = errno;
    ::unlink(temp.c_str());
    if (linked)
        return key;
    if (written && linkErr == EEXIST)
        return ReadKey(file);
    return MakeError("cannot store key file " + file.string());
}

Result<Key> LoadOrCreateKey()
{
    const auto file = Paths::Persistent() / KeyStore::KeyFileName;
    struct stat st
    {
    };
    if (::lstat(file.c_str(), &st) != 0 && errno == ENOENT)
        return CreateKey(file);
    return ReadKey(file);
}
} // namespace

Result<std::vector<uint8_t>> KeyStore::Seal(std::span<const uint8_t> plain)
{
    auto key = LoadOrCreateKey();
    if (!key)
        return key.error();
    std::vector<uint8_t> out(1 + NonceSize + plain.size() + TagSize);
    out[0] = FormatVersion;
    uint8_t* nonce = out.data() + 1;
    if (RAND_bytes(nonce, NonceSize) != 1)
        return MakeError("no random bytes for a nonce");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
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
    if (sealed.size() < 1 + NonceSize + TagSize || sealed[0] != FormatVersion)
        return MakeError("not a sealed buffer");
    auto key = LoadOrCreateKey();
    if (!key)
        return key.error();
    const size_t cipherSize = sealed.size() - 1 - NonceSize - TagSize;
    std::vector<uint8_t> plain(cipherSize);
    std::array<uint8_t, TagSize> tag{};
    std::memcpy(tag.data(), sealed.data() + 1 + NonceSize + cipherSize, TagSize);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    int tail = 0;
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
        return MakeError("sealed buffer does not open under this key");
    }
    return plain;
}
} // namespace zev
