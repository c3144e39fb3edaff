#include "game/NameDialogModel.h"

#include "game/GameNames.h"
#include "game/Texts.h"

namespace kelvaro {

DialogEnd NameDialogModel::Button1Click() {
    // Refused before any file is looked at: the name becomes a file name.
    if (!IsValidGameName(Edit1)) {
        platform_.ShowMessage(WindowId::Name, kTextInvalidGameName(), kTextError(),
                              MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    return settings_.ConfirmOverwrite(Edit1, WindowId::Name) ? DialogEnd::Ok : DialogEnd::StayOpen;
}

}  // namespace kelvaro
