#include "game/NameDialogModel.h"

#include "game/GameNames.h"
#include "game/OverwriteQuestion.h"
#include "game/Texts.h"

namespace kelvaro {

DialogEnd NameDialogModel::Button1Click() {
    // ".gmp" is the add command's temporary file, which the next add would
    // overwrite and delete: a copy there would be lost.
    if (Edit1.empty()) {
        windows_.ShowMessage(WindowId::Name, kTextEnterGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    // Refused before any file is looked at: the name becomes a file name.
    if (!IsValidGameName(Edit1)) {
        windows_.ShowMessage(WindowId::Name, kTextInvalidGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    return ConfirmOverwrite(platform_, windows_, Edit1, WindowId::Name) ? DialogEnd::Ok
                                                                        : DialogEnd::StayOpen;
}

}  // namespace kelvaro
