#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QIODevice>

#include "content/package_format.h"
#include "content/resource_key.h"

// A resource that the tables list could not be read.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one ".cvr" package. Only the two tables are held in memory; a resource is read from the
// open file when it is asked for. Packages also come from the network, so no number in one is
// believed until it has been checked against the size of the file.
class CVRPackageParser {
public:
    // True when the file is a package of which every resource can be read to its end.
    static bool IsIntact(const QString& path);

    // False, and the parser is left empty, when the source is missing, foreign or cut short.
    bool Initialize(const QString& path);
    bool Initialize(std::unique_ptr<QIODevice> source);
    void Clear();

    // Nothing for an unknown name. Throws PackageError when the resource is damaged.
    std::optional<QByteArray> ResourceBytes(ResourceKey resource) const;
    bool ContainsHash(ResourceKey resource) const;
    // 0 for an unknown category.
    std::uint32_t CategoryCount(ResourceKey category) const;

    const std::vector<CVRResourceHeader>& Resources() const { return _resources; }

private:
    bool ReadTables();
    QByteArray Read(const CVRResourceHeader& resource) const;

    std::unique_ptr<QIODevice> _source;
    std::vector<CVRCategoryHeader> _categories;
    std::vector<CVRResourceHeader> _resources;
    qint64 _dataOffset = 0;
    bool _isCompressed = false;
};
