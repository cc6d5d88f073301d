#pragma once

#include <map>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include "base/gzip.h"
#include "content/resource_key.h"

// The values one after another, each in its own width, little-endian.
template <typename... Integers>
QByteArray LittleEndian(Integers... values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << values);
    return bytes;
}

// Makes small packages for tests. It shares no layout code with the reader, so that each checks the other.
class PackageBuilder {
public:
    PackageBuilder& Add(ResourceKey name, const QByteArray& bytes) {
        _resources[name.hash] = bytes;
        return *this;
    }
    PackageBuilder& AddCategory(ResourceKey name, quint16 count) {
        _categories[name.hash] = count;
        return *this;
    }

    QByteArray Build(bool compressed = true) const {
        QByteArray tables = LittleEndian(quint16{2020}, quint16{1000}, quint8(compressed ? 2 : 0),
                                         quint32(_categories.size()), quint32(_resources.size()));
        QByteArray data;
        for (const auto& [hash, count] : _categories) tables += LittleEndian(hash, count);
        for (const auto& [hash, bytes] : _resources) {
            tables += LittleEndian(hash, quint32(data.size()), quint32(bytes.size()));
            data += compressed ? Gzip::Compress(bytes) : bytes;
        }
        return tables + data;
    }

private:
    std::map<quint32, quint16> _categories;
    std::map<quint32, QByteArray> _resources;
};

// `package` with one more resource, whose bytes go after all the others, so that no offset changes.
inline QByteArray WithResource(const QByteArray& package, ResourceKey name, const QByteArray& bytes) {
    constexpr qsizetype headerSize = 13, categorySize = 6, resourceSize = 12;
    QDataStream in(package);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 definition = 0, version = 0;
    quint8 dataType = 0;
    quint32 categories = 0, resources = 0;
    in >> definition >> version >> dataType >> categories >> resources;
    in.skipRawData(int(categories * categorySize));
    // The table stays sorted by hash.
    qsizetype entryAt = headerSize + categories * categorySize;
    const qsizetype dataAt = entryAt + resources * resourceSize;
    for (quint32 index = 0; index < resources; ++index) {
        quint32 hash = 0, offset = 0, length = 0;
        in >> hash >> offset >> length;
        if (hash > name.hash) break;
        entryAt += resourceSize;
    }
    return package.left(5) + LittleEndian(categories, resources + 1) + package.mid(headerSize, entryAt - headerSize) +
           LittleEndian(name.hash, quint32(package.size() - dataAt), quint32(bytes.size())) + package.mid(entryAt) +
           (dataType == 2 ? Gzip::Compress(bytes) : bytes);
}
