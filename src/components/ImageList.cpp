/*
 * Fills an image list from named resources. Each addition goes to the end, so the order of the
 * calls decides the index by which an image is drawn later.
 */
#include "components/ImageList.h"

#include "toolkit/App.h"
#include "toolkit/Error.h"
#include "toolkit/Resources.h"

ImageList::ImageList(int size, COLORREF maskColour)
    : size_{size},
      maskColour_{maskColour},
      list_{Check(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 0, 1),
                  L"create an image list")} {}

void ImageList::AddIcon(const wchar_t* name) {
    Check(ImageList_AddIcon(Handle(), LoadIconResource(name, size_).get()) != -1, L"list the icon",
          name);
}

void ImageList::AddBitmap(const wchar_t* name) {
    const UniqueBitmap bitmap{Check(LoadBitmapW(App::Module(), name), L"load the picture", name)};
    // The list copies the pixels, so the bitmap can go afterwards. Its width decides how many
    // images are added: at size 16, one 48 pixels wide adds three.
    Check(ImageList_AddMasked(Handle(), bitmap.get(), maskColour_) != -1, L"list the picture",
          name);
}
