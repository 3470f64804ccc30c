// Bundle on libzip: the archive reads from a buffer that the bundle owns and outlives it.
#include "platform/bundle/bundle.hpp"

#include <zip.h>

#include "platform/fs/folder.hpp"
#include "platform/fs/safe_path.hpp"

namespace zs::platform::bundle {

// The bytes and the libzip archive over them; the archive is closed before the bytes go.
struct Bundle::Archive {
    std::vector<std::uint8_t> bytes;
    zip_t* zip = nullptr;
    ~Archive()
    {
        if (zip != nullptr) {
            zip_discard(zip);
        }
    }
};

namespace {

Error FromZipError(const zip_error_t* error, const std::string& what)
{
    Errc kind = Errc::Corrupt;
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY: kind = Errc::TooLarge; break;
    case ZIP_ER_READ:
    case ZIP_ER_SEEK: kind = Errc::Io; break;
    default: break;
    }
    return Fail(kind, what + ": " + zip_error_strerror(const_cast<zip_error_t*>(error)));
}

// Opens an archive over bytes; the source belongs to libzip once the open succeeds.
Status OpenOverBytes(std::vector<std::uint8_t>& bytes, zip_t*& zip)
{
    zip_error_t error;
    zip_error_init(&error);
    // libzip refuses an empty buffer as a source; an empty input is simply not an archive.
    if (bytes.empty()) {
        zip_error_fini(&error);
        return Fail(Errc::Corrupt, "not a zip archive: no bytes");
    }
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        Error failure = FromZipError(&error, "cannot read the archive");
        zip_error_fini(&error);
        return failure;
    }
    zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (zip == nullptr) {
        zip_source_free(source);
        Error failure = FromZipError(&error, "not a valid zip archive");
        zip_error_fini(&error);
        return failure;
    }
    zip_error_fini(&error);
    return {};
}

}  // namespace

Result<std::unique_ptr<Bundle>> Bundle::OpenFile(const std::filesystem::path& path)
{
    auto bytes = fs::ReadFileBytes(path);
    if (!bytes) {
        return bytes.GetError();
    }
    auto bundle = OpenBytes(std::move(bytes).Value());
    if (!bundle) {
        return Fail(bundle.Code(), path.string() + ": " + bundle.GetError().message);
    }
    return bundle;
}

Result<std::unique_ptr<Bundle>> Bundle::OpenBytes(std::vector<std::uint8_t> bytes)
{
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    if (Status opened = OpenOverBytes(archive->bytes, archive->zip); !opened) {
        return opened.GetError();
    }
    return std::unique_ptr<Bundle>(new Bundle(std::move(archive)));
}

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive))
{
    zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name == nullptr || *name == '\0' || std::string_view(name).back() == '/') {
            continue;
        }
        // The first of two entries with one name wins, as it does for libzip's own lookup.
        if (indexByName_.emplace(name, static_cast<std::uint64_t>(i)).second) {
            names_.emplace_back(name);
        }
    }
}

Bundle::~Bundle() = default;

Result<std::uint64_t> Bundle::IndexOf(std::string_view name) const
{
    if (!fs::IsSafeRelativeName(name, "/\\")) {
        return Fail(Errc::UnsafeName, "refused entry name '" + std::string(name) + "'");
    }
    auto it = indexByName_.find(std::string(name));
    if (it == indexByName_.end()) {
        return Fail(Errc::NotFound, "no entry '" + std::string(name) + "'");
    }
    return it->second;
}

bool Bundle::Has(std::string_view name) const { return IndexOf(name).Ok(); }

Result<std::vector<std::uint8_t>> Bundle::ReadBytes(std::string_view name) const
{
    auto index = IndexOf(name);
    if (!index) {
        return index.GetError();
    }
    std::lock_guard lock(lock_);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_->zip, index.Value(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return FromZipError(zip_get_error(archive_->zip), "cannot read '" + std::string(name) + "'");
    }
    if (stat.size > kMaxEntryBytes) {
        return Fail(Errc::TooLarge, "entry '" + std::string(name) + "' is too large");
    }
    zip_file_t* file = zip_fopen_index(archive_->zip, index.Value(), 0);
    if (file == nullptr) {
        return FromZipError(zip_get_error(archive_->zip), "cannot open '" + std::string(name) + "'");
    }
    std::vector<std::uint8_t> bytes(stat.size);
    zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
    // One more read must hit the end: it is where libzip checks the CRC and any excess data.
    std::uint8_t extra;
    zip_int64_t tail = got == static_cast<zip_int64_t>(bytes.size()) ? zip_fread(file, &extra, 1) : -1;
    Error failure = FromZipError(zip_file_get_error(file), "entry '" + std::string(name) + "' is damaged");
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(bytes.size()) || tail != 0) {
        return failure;
    }
    return bytes;
}

Result<std::string> Bundle::ReadText(std::string_view name) const
{
    auto bytes = ReadBytes(name);
    if (!bytes) {
        return bytes.GetError();
    }
    return std::string(bytes.Value().begin(), bytes.Value().end());
}

}  // namespace zs::platform::bundle
