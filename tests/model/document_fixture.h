// A document, and short ways to fill it and to read it back.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "model/fake_host.h"

namespace velk {

inline void PrintTo(ElementId id, std::ostream* out) {
    *out << id.value;
}

}  // namespace velk

namespace velk::test {

// What a member, or a member function, gives for each element of a list.
auto Each(const auto& list, auto member) {
    std::vector<std::decay_t<decltype(std::invoke(member, *list.begin()))>> values;
    for (const auto& element : list) values.push_back(std::invoke(member, element));
    return values;
}

auto Ids(const auto& list) {
    return Each(list, [](const auto& element) { return element.GetId(); });
}

// What these add is unchanged, as after a fresh load.
class DocumentTest : public testing::Test {
protected:
    DocumentTest() { document.viewName = kUnknown; }

    tabelle& Table(int id) {
        return Loaded(document.AddTable("t" + std::to_string(id), "d" + std::to_string(id), id));
    }

    static feld& Field(tabelle& table, int id) {
        return Loaded(table.CreateField(id, "f" + std::to_string(id), "integer", id, kUnknown));
    }

    static index& Index(tabelle& table, int id, const std::vector<feld*>& fields) {
        index& key = Loaded(table.CreateIndex(id, "i" + std::to_string(id)));
        key.active = true;
        key.areaNumber = kSchemaAreaNumber;
        for (int position = 0; feld * field : fields) {
            key.fields.Insert({field, ++position, true, Status::Unchanged});
        }
        return key;
    }

    // With one pair: of the field, or else of a constant.
    static assoziation& End(tabelle& table, int id, int partnerId, feld* field = nullptr) {
        assoziation& end = Loaded(table.AddAssociation(id, partnerId));
        end.pairs = {field ? FieldPair{field} : FieldPair{Value("1")}};
        return end;
    }

    template <typename Element>
    static Element& Loaded(Element& element) {
        element.status = Status::Unchanged;
        return element;
    }

    FakeHost host;
    erdmodell document{host};
};

}  // namespace velk::test
