// Reads arbitrary bytes as a package, and whatever it yields as a level and as a texture.

#include <QBuffer>

#include "content/cvr_package_parser.h"
#include "picture/picture_data.h"

namespace {

void ReadAsPicture(const QByteArray& record) {
    static const QImage anyImage(1, 1, QImage::Format_RGB32);
    DecodeTextureRecord(record);
    const PictureData picture(DecodeLevelRecord(record), anyImage);
    if (!picture.textureData.Fits(picture.size.width(), picture.size.height())) abort();
    picture.SerializeData(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const QByteArray input(data, static_cast<qsizetype>(size));
    ReadAsPicture(input);

    auto source = std::make_unique<QBuffer>();
    source->setData(input);
    CVRPackageParser parser;
    if (!parser.Initialize(std::move(source))) return 0;
    for (const CVRResourceHeader& resource : parser.Resources()) {
        const ResourceKey key(std::uint32_t{resource.nameHash});
        parser.CategoryCount(key);
        try {
            ReadAsPicture(parser.ResourceBytes(key).value());
        } catch (const PackageError&) { // the one way in which a listed resource may fail
        }
    }
    return 0;
}
