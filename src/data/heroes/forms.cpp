#include "data/heroes/forms.h"

#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(FormData, (), (form, family, name))

namespace {

const Table<FormData> kForms{"forms"};

}  // namespace

const std::vector<FormData>& Forms::All() {
    return kForms.Value();
}

Characters Forms::Family(CharacterID form) {
    return kForms->at(ToIndex(form)).family;
}

const std::string& Forms::Name(CharacterID form) {
    return kForms->at(ToIndex(form)).name;
}
