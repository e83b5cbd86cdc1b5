#pragma once

#include <type_traits>
#include <utility>

#include "core/persistence/data_dirty_handler.h"
#include "game/prelude.h"

namespace Platform {
class JsonFields;
}

namespace Tallowin::Game {

/// The base of the save record and of everything stored inside it, which all share the file's one dirty flag.
class SavedRecord : public IDataClass {
public:
    SavedRecord() { SetDirtyRecorder(&dataDirtyRecorder); }

    static inline DataDirtyRecorder dataDirtyRecorder;

protected:
    template <class T>
    void Store(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        SetDataDirty();
    }
};

}  // namespace Tallowin::Game
