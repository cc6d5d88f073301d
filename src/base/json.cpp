#include "base/json.h"

namespace {

// Builds a value from the parser's events. The library's own builder searches all earlier members for each key and
// copies them whenever an object grows, which takes long for a record with a member for every day of some years.
class Builder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

    bool start_array(size_t) override { return Open(); }
    bool start_object(size_t) override { return Open(); }
    bool key(string_t& name) override {
        _keys.push_back(name);
        return true;
    }

    bool end_array() override {
        const auto first = Close();
        Json array = Json::array_t(std::move_iterator(first), std::move_iterator(_values.end()));
        _values.erase(first, _values.end());
        return Add(std::move(array));
    }

    bool end_object() override {
        const auto first = Close();
        const auto firstKey = _keys.end() - (_values.end() - first);
        const bool cannotRepeat = std::adjacent_find(firstKey, _keys.end(), std::greater_equal()) == _keys.end();
        Json::object_t members;
        members.reserve(_values.end() - first);
        auto value = first;
        for (auto name = firstKey; name != _keys.end(); ++name, ++value) {
            if (cannotRepeat) {
                members.emplace_back(std::move(*name), std::move(*value));
            } else {
                members[*name] = std::move(*value);
            }
        }
        _keys.erase(firstKey, _keys.end());
        _values.erase(first, _values.end());
        return Add(std::move(members));
    }

    Json TakeResult() { return std::move(_values.back()); }

private:
    // Copying and writing a value recurse, so hostile nesting would overflow the stack.
    static constexpr size_t MaxDepth = 64;

    bool Add(Json value) {
        _values.push_back(std::move(value));
        return _starts.size() <= MaxDepth;
    }
    bool Open() {
        _starts.push_back(std::ssize(_values));
        return _starts.size() <= MaxDepth + 1;
    }
    std::vector<Json>::iterator Close() {
        const auto first = _values.begin() + _starts.back();
        _starts.pop_back();
        return first;
    }

    // Of all the arrays and objects that are open: their keys and values so far, and where each one's values start.
    std::vector<std::string> _keys;
    std::vector<Json> _values;
    std::vector<ptrdiff_t> _starts;
};

} // namespace

std::optional<Json> ParseJson(const QByteArray& utf8) {
    Builder builder;
    if (!Json::sax_parse(utf8.begin(), utf8.end(), &builder)) return std::nullopt;
    return std::optional<Json>(std::in_place, builder.TakeResult());
}

std::optional<Json> ParseJson(const QString& text) {
    return ParseJson(text.toUtf8());
}

QString ToJsonText(const Json& value) {
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}
