// OleControl's saved state, in a stream, a storage or a property bag.
#include "win/ole_control.h"

namespace velk {
namespace {

// As it lies in a stream. Later versions may only add to the end.
struct SavedState {
    // Four 32-bit fields leave no padding, so the state is one block of 16 bytes and the order and
    // width of the fields are the format. Loading applies just the width and height; the version
    // is read but not compared.
    std::int32_t version = 0x00010000;
    std::int32_t width;
    std::int32_t height;
    std::int32_t stockProperties = 0;
};

// Both property bag methods walk this table, so a renamed entry would no longer be found in bags
// that were saved earlier.
constexpr std::pair<const wchar_t*, std::int32_t SavedState::*> kBagEntries[] = {
    {L"_Version", &SavedState::version},
    {L"_ExtentX", &SavedState::width},
    {L"_ExtentY", &SavedState::height},
    {L"_StockProps", &SavedState::stockProperties},
};

constexpr wchar_t kStreamName[] = L"Contents";

SavedState StateOf(SIZEL extent) {
    return {.width = extent.cx, .height = extent.cy};
}

}  // namespace

HRESULT OleControl::Restore(SIZEL extent) {
    ThrowIfFailed(Resize(extent));
    // Resize marks the control dirty when the size differs, so the flag is cleared after it. A
    // negative size fails before this line and leaves both the extent and the flag alone.
    dirty_ = false;
    return S_OK;
}

STDMETHODIMP OleControl::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    return Enter([&] {
        SavedState state = {};
        ULONG size = 0;
        ThrowIfFailed(stream->Read(&state, sizeof(state), &size));
        // A read can succeed with fewer bytes than were asked for. If 12 of the 16 arrive, the
        // load fails and the present extent stays. Bytes beyond the 16 are left unread, which is
        // what lets a longer state load here.
        return size == sizeof(state) ? Restore({state.width, state.height}) : STG_E_READFAULT;
    });
}

STDMETHODIMP OleControl::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    return Enter([&] {
        const SavedState state = StateOf(extent_);
        ULONG size = 0;
        ThrowIfFailed(stream->Write(&state, sizeof(state), &size));
        // A short write can also report success. Returning here keeps the control dirty, as its
        // state was not stored in full.
        if (size != sizeof(state)) return STG_E_MEDIUMFULL;
        if (clearDirty) dirty_ = false;
        return S_OK;
    });
}

STDMETHODIMP OleControl::GetSizeMax(ULARGE_INTEGER* size) {
    return Return(size, {.QuadPart = sizeof(SavedState)});
}

STDMETHODIMP OleControl::Load(IStorage* storage) {
    if (!storage) return E_POINTER;
    return Enter([&] {
        ComPtr<IStream> stream;
        // Compound files require that a stream is opened with exclusive sharing, even for reading.
        constexpr DWORD kMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
        ThrowIfFailed(storage->OpenStream(kStreamName, nullptr, kMode, 0, &stream));
        return Load(stream.Get());
    });
}

STDMETHODIMP OleControl::Save(IStorage* storage, BOOL sameAsLoad) {
    if (!storage) return E_POINTER;
    return Enter([&] {
        ComPtr<IStream> stream;
        // STGM_CREATE replaces the stream that an earlier save left in the same storage.
        constexpr DWORD kMode = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;
        ThrowIfFailed(storage->CreateStream(kStreamName, kMode, 0, 0, &stream));
        // Saving into the control's own storage clears the dirty flag. A save into another one
        // leaves it set until SaveCompleted is given that storage.
        return Save(stream.Get(), sameAsLoad);
    });
}

// A new storage means that the copy just saved has become the control's own.
STDMETHODIMP OleControl::SaveCompleted(IStorage* newStorage) {
    return Enter([&] {
        if (newStorage) dirty_ = false;
        return adviseHolder_->SendOnSave();
    });
}

// An entry that the bag lacks keeps its present value.
STDMETHODIMP OleControl::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    return Enter([&] {
        SavedState state = StateOf(extent_);
        for (const auto& [name, member] : kBagEntries) {
            // Read takes the type already in the variant as the type wanted, so the present number
            // goes in as a request for a 32-bit integer.
            Variant stored(state.*member);
            Variant value;
            // The bag may still answer with another type. A value that cannot be turned into VT_I4
            // is treated like a missing entry.
            if (SUCCEEDED(bag->Read(name, &stored, log)) &&
                SUCCEEDED(value.Coerce(stored, VT_I4))) {
                state.*member = value.As<std::int32_t>();
            }
        }
        return Restore({state.width, state.height});
    });
}

STDMETHODIMP OleControl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    return Enter([&] {
        const SavedState state = StateOf(extent_);
        for (const auto& [name, member] : kBagEntries) {
            Variant value(state.*member);
            // The first entry that fails ends the save before the dirty flag is cleared.
            ThrowIfFailed(bag->Write(name, &value));
        }
        if (clearDirty) dirty_ = false;
        return S_OK;
    });
}

}  // namespace velk
