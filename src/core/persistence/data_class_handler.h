#pragma once

#include "core/base/log.h"
#include "core/persistence/auto_saver.h"
#include "core/persistence/data_dirty_handler.h"
#include "core/persistence/save_files.h"
#include "core/persistence/serialize_helper.h"

namespace Dorvi {

/// Owns the one record of the data class `T` and its save file. A subclass holds the record's `DataDirtyRecorder`, and
/// calls `Load` and `EnableAutoSave` in its constructor. A file that does not load is never written over: it is kept
/// under another name, and a new record takes its place. Main thread only.
template <class T>
class DataClassHandler {
public:
    /// Whether the file's name is hashed and its content enciphered.
    static inline bool ENCRY = true;

    /// Null before `Load`. `ResetAsNew` replaces the record, so don't keep the pointer.
    static T* data() { return m_Data.get(); }

    /// Does nothing when the record is loaded already. A member of the file that does not fit keeps its value in a
    /// new record, with a warning that names it, and the rest is kept; the file is then kept aside at the next save.
    static void Load() {
        if (m_Data) return;
        {
            const Platform::JsonFields::Salvage salvage;
            m_Data = SerializeHelper::DeserializeSave<T>(dataFilePath(), ENCRY);
            if (m_Data && !salvage.kept().empty()) KeepFileFor(salvage.kept());
        }
        if (!m_Data) StartOver();
        if (!m_Overlay.isNull()) Platform::FromJson(m_Overlay, *m_Data);
        try {
            m_Data->OnDataLoadFinish();
        } catch (const std::exception& exception) {
            Log::e(exception);
            StartOver();
            m_Data->OnDataLoadFinish();
        }
    }

    /// Writes when something has changed, or when forced. A failure of the file system is thrown and leaves the
    /// record dirty, so that the next save tries again.
    static void Save(bool force = false) {
        if (!m_Data || !(force || m_Data->GetIsDataDirty())) return;
        if (m_MustKeepFile) m_MustKeepFile = !SaveFiles::KeepAside(dataFilePath());
        if (m_MustKeepFile) return;
        if (SerializeHelper::SerializeJson(dataFilePath(), data(), ENCRY)) m_Data->ResetDataDirty();
    }

    /// Throws the record away for a new one. The file follows at the next save.
    static void ResetAsNew() {
        MakeNew();
        m_Data->OnDataLoadFinish();
    }

    static bool autoSave() { return autoSaver().isOn(); }
    static void SetAutoSave(bool on) { autoSaver().SetOn(on); }
    static void EnableAutoSave() { SetAutoSave(true); }
    static void DisableAutoSave() { SetAutoSave(false); }

    /// Members that `Load` lays over the record before `OnDataLoadFinish`, to start from a prepared state. `Load`
    /// throws `Platform::JsonError` when they don't fit.
    static void SetOverlay(Platform::Json members) { m_Overlay = std::move(members); }

    /// A suffix for the file's name. It counts only before the path is first used.
    static void SetFileNameKey(std::string key) { m_FileNameKey = std::move(key); }

    static const std::string& dataFilePath() {
        static const std::string m_FileName = GetDataFilePathByType(typeid(T)) + m_FileNameKey;
        return m_FileName;
    }

    static std::string GetDataFilePathByType(const std::type_info& t) { return SaveFiles::PathOf(t, ENCRY); }
    static const std::string& persistentDataPath4Recorder() { return SaveFiles::folder(); }

private:
    static AutoSaver& autoSaver() {
        static AutoSaver saver([] { Save(); });
        return saver;
    }

    static void KeepFileFor(const std::vector<std::string>& members) {
        for (const std::string& member : members) {
            Log::w("A member of the save file {0} can't be read and starts afresh: {1}", dataFilePath(), member);
        }
        m_MustKeepFile = true;
        m_Data->SetDataDirty();
    }

    static void StartOver() {
        m_MustKeepFile = !SaveFiles::KeepAside(dataFilePath());
        MakeNew();
    }

    static void MakeNew() {
        m_Data = std::make_unique<T>();
        m_Data->InitWithEmptyData();
        m_Data->SetDataDirty();
    }

    static inline std::unique_ptr<T> m_Data;
    static inline std::string m_FileNameKey;
    static inline Platform::Json m_Overlay;
    /// A file that did not load is still in the way.
    static inline bool m_MustKeepFile = false;
};

}  // namespace Dorvi
