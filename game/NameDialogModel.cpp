#include "game/NameDialogModel.h"

#include "game/GameNames.h"
#include "game/OverwriteQuestion.h"
#include "game/Texts.h"

namespace kelvaro {

DialogEnd NameDialogModel::OnOkClicked() {
    // ".gmp" is the add command's temporary file, which the next add would
    // overwrite and delete: a copy there would be lost.
    if (name_.empty()) {
        windows_.ShowMessage(WindowId::Name, kTextEnterGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    // Refused before any file is looked at: the name becomes a file name,
    // one that Windows users of the game file must be able to hold too.
    if (!IsPortableGameName(name_)) {
        windows_.ShowMessage(WindowId::Name, kTextInvalidGameName(), kTextError(),
                             MessageButtons::Ok);
        return DialogEnd::StayOpen;
    }
    return ConfirmOverwrite(platform_, windows_, name_, WindowId::Name) ? DialogEnd::Ok
                                                                        : DialogEnd::StayOpen;
}

}  // namespace kelvaro
