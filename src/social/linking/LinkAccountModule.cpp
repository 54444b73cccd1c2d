/*
 * Binds the view model of account linking, a new one per injection, and registers its view.
 */
#include "social/linking/LinkAccountModule.h"

#include "social/linking/LinkAccountView.h"
#include "social/linking/LinkAccountViewModel.h"

namespace Tovrik {

void BindLinkAccountModule(Container& container)
{
    container.PerInjection<LinkAccountViewModel>();
}

void RegisterLinkAccountComponents()
{
    RegisterComponents<LinkAccountView>();
}

} // namespace Tovrik
