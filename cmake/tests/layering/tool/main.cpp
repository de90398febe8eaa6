/*
 * Includes the high and low layers' headers together and exits with status zero.
 */
#include "high/High.h"
#include "low/Low.h"

int main()
{
  return 0;
}
