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
