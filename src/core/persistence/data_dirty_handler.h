#pragma once

namespace Dorvi {

/// The one "something changed" flag of a save file, shared by every object stored in it.
class DataDirtyRecorder {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

/// The base of everything stored in a save file. Its constructor links it to the file's recorder, and every change
/// calls `SetDataDirty`. Without a recorder it is never dirty.
class DataDirtyHandler {
public:
    /// The recorder must outlive this object.
    void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }

    void SetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }

    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }

protected:
    DataDirtyRecorder* m_Recorder = nullptr;
};

/// The base of a record that a `DataClassHandler` can keep. Its `MapJson` says what is stored.
class IDataClass : public DataDirtyHandler {
public:
    virtual ~IDataClass() = default;

    /// Fills a new record with the values of a first run.
    virtual void InitWithEmptyData() {}

    /// Runs after the record was read or made new. Throwing here rejects a record that was read.
    virtual void OnDataLoadFinish() {}
};

}  // namespace Dorvi
